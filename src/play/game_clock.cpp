// The clock of the puzzle screen and its place on row 1, left of the puzzle's name.
#include "play/game_clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "play/best_times.h"
#include "play/state.h"

namespace play {
namespace {

using namespace console;

constexpr int kClockRow = 1;
constexpr int kClockCol = 1;
constexpr int kClockWidth = 10;
constexpr int kLongestShown = 99 * 60 + 59;

double Now() { return CurrentBackend().Now(); }

void ClockTick() { DrawClock(); }

}  // namespace

void StartClock(int seconds) {
  PlayState& p = state();
  p.clock_base = seconds;
  p.clock_since = -1;
  RestartClock();
}

void StopClock() {
  PlayState& p = state();
  if (p.clock_since < 0) return;
  p.clock_base += std::max(0.0, Now() - p.clock_since);
  p.clock_since = -1;
  SecondTrapOff();
}

void RestartClock() {
  PlayState& p = state();
  if (p.clock_since >= 0) return;
  p.clock_since = Now();
  if (!p.show_clock) return;
  SetSecondTrap(ClockTick);
  SecondTrapOn();
  DrawClock();
}

int ClockSeconds() {
  const PlayState& p = state();
  double running = p.clock_since < 0 ? 0 : std::max(0.0, Now() - p.clock_since);
  return static_cast<int>(std::floor(p.clock_base + running));
}

void DrawClock() {
  if (!state().show_clock) return;
  std::string text = "TIME " + MinutesAndSeconds(std::min(ClockSeconds(), kLongestShown));
  text.resize(kClockWidth, ' ');
  // A tick may come between any two steps of the play loop: the cursor stays put.
  terminal::CursorState cursor = Cursor();
  SetColours(kWhite, kRed);
  WriteAt(kClockRow, kClockCol, text);
  Locate(cursor.row, cursor.col);
}

}  // namespace play
