// The hint's lit letter: where it is, what it looked like before, and its tone.
#include "play/hint.h"

#include <string>

#include "console/events.h"
#include "console/screen.h"
#include "model/state.h"
#include "play/marking.h"
#include "play/state.h"

namespace play {
namespace {

using namespace console;

constexpr int kHintHz = 880;
constexpr int kBlinking = 16;

}  // namespace

void ShowHint() {
  const model::ProgramState& s = model::state();
  PlayState& p = state();
  ClearHint();
  int n = s.hidden.count;
  for (int i = 0; i < n; ++i) {
    int w = (p.hint_next - 1 + i) % n + 1;
    if (!StillToFind(s.hidden.words[w])) continue;
    const model::WordPlace& at = s.grid.place(w);
    p.hint_row = s.grid_top + at.row;
    p.hint_col = 2 * (s.grid_left + at.col) - 1;
    p.hint_attr = ReadAttribute(p.hint_row, p.hint_col);
    SetColours(kYellow + kBlinking, kRed);
    WriteAt(p.hint_row, p.hint_col, s.hidden.words[w].substr(0, 1));
    p.hint_next = w % n + 1;
    ++p.hints;
    Tone(kHintHz, 1);
    return;
  }
}

void ClearHint() {
  PlayState& p = state();
  if (p.hint_row == 0) return;
  int attr = p.hint_attr;
  SetColours((attr & 15) + ((attr & 128) ? kBlinking : 0), (attr >> 4) & 7);
  WriteAt(p.hint_row, p.hint_col,
          std::string(1, static_cast<char>(ReadChar(p.hint_row, p.hint_col))));
  p.hint_row = 0;
}

}  // namespace play
