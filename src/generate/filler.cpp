// Grid completion and the finished-puzzle announcement.
#include "generate/filler.h"

#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/random.h"
#include "console/screen.h"
#include "generate/placement.h"
#include "generate/progress_panel.h"
#include "model/state.h"

namespace generate {

void ClearFillerMarks() {
  model::ProgramState& s = model::state();
  for (int y = 1; y <= 22; ++y) {
    for (int k = 1; k <= 22; ++k) s.filler_mark[y][k] = 0;
  }
}

// A filler letter's code is u x 25 + 65 rounded half to even, so A and Z take half a
// step each and the 24 letters between them a whole one.
void CompleteGrid(bool show, std::string_view message) {
  model::ProgramState& s = model::state();
  size_t spelt = 0;
  for (int y = 1; y <= 23; ++y) s.row_text[y].clear();
  for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
    std::string& line = s.row_text[y];
    line.assign(15, ' ');
    for (int k = s.grid_left; k <= s.grid_right; ++k) {
      if (s.grid[y][k] == model::kEmptyCell) {
        s.filler_mark[y][k] = model::kEmptyCell;
        s.grid[y][k] = spelt < message.size() ? static_cast<unsigned char>(message[spelt++])
                                              : console::RoundEven(console::Random() * 25 + 65);
        if (show) DrawPlacedCell(y, k);
      }
      line += static_cast<char>(s.grid[y][k]);
      line += ' ';
    }
  }
}

// Seven tones rising by 55 Hz, then six rising by 85 Hz, each of these raised by a
// random fraction and rounded; one clock tick each.
void CompletionSignal() {
  for (int hz = 200; hz <= 550; hz += 55) console::Tone(hz, 1);
  for (int hz = 150; hz <= 600; hz += 85) {
    console::Tone(console::RoundEven(static_cast<float>(hz) + console::Random()), 1);
  }
}

void AnnounceFinished() {
  const model::ProgramState& s = model::state();
  console::SetColours(console::kWhite, console::kRed);
  console::WriteAt(23, 28, " Quillorama puzzle sorted ok. ");
  console::Sleep(1);
  console::SetColours(console::kGreen, console::kBlack);
  if (!s.disguise_on) return;
  // Each cell's two trailing blanks are overwritten by the next cell of the row; only
  // those after a row's last cell remain.
  for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
    for (int k = s.grid_left; k <= s.grid_right; ++k) {
      console::WriteAt(y, 2 * k - 1, std::string(1, static_cast<char>(s.grid[y][k])) + "  ");
    }
  }
}

}  // namespace generate
