// The selection of the next puzzle's words: all of them in list order, or a number
// of them drawn at random.
#include "options/random_select.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/random.h"
#include "console/screen.h"
#include "model/selection.h"
#include "model/sizes.h"
#include "model/state.h"
#include "options/size_limits.h"
#include "options/state.h"

namespace options {
namespace {

// Empties the puzzle_words entries above selected_count.
void ClearUnselected() {
  model::ProgramState& s = model::state();
  for (int i = s.selected_count + 1; i < model::kListSize; ++i) s.puzzle_words[i].clear();
}

// Every word selected, in list order, with the 400 Hz tone.
void SelectAll() {
  model::ProgramState& s = model::state();
  OptionsState& o = state();
  console::Tone(400, 1);
  s.selected_count = s.word_count;
  for (int i = 1; i <= s.word_count; ++i) s.puzzle_words[i] = s.word_list[i];
  ClearUnselected();
  o.panel_refresh = 1;
  s.selection_active = 1;
  model::ComputeSizes();
}

}  // namespace

void SelectWords() {
  using namespace console;
  model::ProgramState& s = model::state();
  SetColours(kBlack, kGrey);
  WriteAt(19, 4, "Enter the number of words you wish the computer to select. <ESC> to ABORT");
  int number = AskNumber(69, "ENTER No.", 72, 1, s.word_count);
  if (number < 0 || number == s.word_count) {
    SelectAll();
  } else {
    model::DrawRandomSelection(s, number, console::Generator());
  }
}

}  // namespace options
