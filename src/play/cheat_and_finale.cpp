// The cheat and completion displays: the asterisks over the filler letters, and the
// fanfare with the time, the best time and the letter rain that end a solved puzzle.
#include "play/cheat_and_finale.h"

#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/random.h"
#include "console/screen.h"
#include "model/state.h"
#include "play/best_times.h"
#include "play/puzzle_screen.h"
#include "play/state.h"
#include "widgets/state.h"

namespace play {
namespace {

using namespace console;

constexpr int kRainWordsEvery = 150;
constexpr int kRainPauseMs = 2;

// One run of the fanfare: tones from start in steps while not above top, one tick
// each, raised by a random fraction when jitter is set.
void FanfareRun(int start, int step, int top, bool jitter) {
  for (int hz = start; hz <= top; hz += step) {
    Tone(jitter ? RoundEven(hz + Random()) : hz, 1);
  }
}

// Waits for one key, extended keys included, or a click, and throws it away.
void DiscardKey() {
  while (PollKey(kAnyClick).empty()) {
  }
}

// Writes text over every filler cell of the grid, or its letter when text is empty.
void PaintFillerCells(const std::string& text) {
  model::ProgramState& s = model::state();
  for (int r = 0; r < s.grid.height(); ++r) {
    for (int c = 0; c < s.grid.width(); ++c) {
      if (!s.grid.IsFiller(r, c)) continue;
      const int row = s.grid_top + r;
      const int col = 2 * (s.grid_left + c) - 1;
      if (text.empty()) {
        WriteLettersAt(row, col, std::string(1, static_cast<char>(s.grid.at(r, c))));
      } else {
        WriteAt(row, col, text);
      }
    }
  }
}

// Writes text centred in the list's columns, 43..80.
void WriteCentred(int row, const std::string& text) {
  WriteAt(row, 43 + (38 - static_cast<int>(text.size())) / 2, text);
}

// The solved puzzle's time, the best time for its kind, and whether it is a new one
// or none could be kept.
void DrawFinaleTimes(const FinaleFacts& facts) {
  int best = facts.new_best ? facts.seconds : facts.best;
  std::string line = "TIME " + MinutesAndSeconds(facts.seconds) + "   BEST " +
                     (best >= 0 ? MinutesAndSeconds(best) : "-:--");
  SetColours(kWhite, kBlack);
  WriteCentred(15, line);
  if (facts.new_best) {
    SetColours(kYellow, kBlack);
    WriteCentred(17, "A NEW BEST TIME !");
  } else if (facts.assisted) {
    SetColours(kGrey, kBlack);
    WriteCentred(17, "HELP WAS USED: NO BEST TIME KEPT");
  }
}

// Random letters in bright colours over the grid's cells (not its holes) until a key;
// the two texts of praise come back in a new colour every 150 letters.
void LetterRain() {
  model::ProgramState& s = model::state();
  int count = 0;
  for (;;) {
    if (++count == kRainWordsEvery) count = 0;
    char letter = static_cast<char>(65 + static_cast<int>(26 * Random()));
    int colour = 9 + static_cast<int>(6 * Random());
    SetColours(colour, kBlack);
    int row = RoundEven(s.grid_top + (s.grid_bottom - s.grid_top) * Random());
    int col = RoundEven(s.grid_left + (s.grid_right - s.grid_left) * Random());
    if (s.grid.InPuzzle(row - s.grid_top, col - s.grid_left)) {
      WriteAt(row, 2 * col - 1, std::string(1, letter));
    }
    if (count == 0) {
      WriteAt(9, 50, " WELL DONE ");
      WriteAt(12, 46, "Please press any key");
    }
    Pause(kRainPauseMs);
    if (!PollKeyNow(kAnyClick).empty()) return;
  }
}

}  // namespace

void ShowCheat() {
  widgets::DialogState& s = widgets::state();
  Tone(RoundEven(100 + 400 * Random()), 1);
  state().cheated = 1;
  DisarmPuzzleTraps();
  ShowCursor(false);
  SetColours(kBlack, kGrey);
  PaintFillerCells("*");
  SetColours(kBlack, kBlack);
  WriteAt(23, 1, s.blank_line);
  SetColours(kYellow, kRed);
  WriteAt(23, 30, "PRESS ANY KEY TO CONTINUE");
  DiscardKey();
  SetColours(kBlack, kBlack);
  WriteAt(23, 1, s.blank_line);
  SetColours(kGreen, kBlack);
  PaintFillerCells("");
  DrawKeyLegend();
}

void ShowWellDone(const FinaleFacts& facts) {
  DisarmPuzzleTraps();
  FanfareRun(200, 75, 550, false);
  FanfareRun(100, 85, 400, true);
  FanfareRun(200, 60, 650, false);
  FanfareRun(300, 70, 950, true);
  SetColours(kBlue, kBlack);
  ShowCursor(false);
  for (int row = 2; row <= 21; ++row) WriteAt(row, 43, std::string(38, ' '));
  WriteAt(23, 1, std::string(80, ' '));
  WriteAt(1, 1, std::string(80, ' '));
  DrawFinaleTimes(facts);
  LetterRain();
}

}  // namespace play
