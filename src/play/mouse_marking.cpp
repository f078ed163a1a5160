// The mouse on the grid: presses, drags and releases turned into the play loop's
// keys.
#include "play/mouse_marking.h"

#include <algorithm>
#include <cstdlib>

#include "console/keyboard.h"
#include "model/state.h"
#include "play/state.h"

namespace play {
namespace {

using terminal::MouseAction;

constexpr int kNotHeld = 0;
constexpr int kHeldFromStart = 1;  // the press that began the selection
constexpr int kHeldLater = 2;      // a press while the selection was open

// Whether the screen cell (row, col) shows a letter of the grid.
bool OnLetter(int row, int col) {
  const model::ProgramState& s = model::state();
  return row >= s.grid_top && row <= s.grid_bottom && col % 2 == 1 && col >= 2 * s.grid_left - 1 &&
         col <= 2 * s.grid_right - 1;
}

int Sign(int v) { return (v > 0) - (v < 0); }

// The scan code of the cursor key that moves the cursor dr rows and dc cells.
char StepKey(int dr, int dc) {
  using namespace console;
  constexpr int kKeys[3][3] = {{terminal::kScanHome, terminal::kScanUp, terminal::kScanPgUp},
                               {terminal::kScanLeft, 0, terminal::kScanRight},
                               {terminal::kScanEnd, terminal::kScanDown, terminal::kScanPgDn}};
  return static_cast<char>(kKeys[dr + 1][dc + 1]);
}

// The steps from the cell added last to (row, col) when it lies on the line the
// selection takes, beyond that cell: the cursor put there, then a cursor key a
// cell. With one cell selected every straight line from it counts.
GridGesture StepsTo(int row, int col) {
  const PlayState& s = state();
  int from_row = s.sel_rows[s.sel_count];
  int from_col = s.sel_cols[s.sel_count];
  int dr = row - from_row;
  int dc = (col - from_col) / 2;
  int step_row = Sign(dr);
  int step_col = Sign(dc);
  int n = std::max(std::abs(dr), std::abs(dc));
  if (s.sel_count == 1) {
    if (dr != 0 && dc != 0 && std::abs(dr) != std::abs(dc)) return {};
  } else {
    step_row = s.sel_step_row;
    step_col = s.sel_step_col / 2;
    if (dr != n * step_row || dc != n * step_col) return {};
  }
  if (n == 0) return {};
  return {true, from_row, from_col, std::string(n, StepKey(step_row, step_col))};
}

}  // namespace

GridGesture GridGestureOf(const terminal::MouseReport& report) {
  PlayState& s = state();
  switch (report.action) {
    case MouseAction::kPress:
      s.mouse_moved = 0;
      if (!OnLetter(report.row, report.col)) {
        s.mouse_hold = kNotHeld;
        return {};
      }
      if (!s.marking) {
        s.mouse_hold = kHeldFromStart;
        return {true, report.row, report.col, std::string(1, terminal::kSpace)};
      }
      s.mouse_hold = kHeldLater;
      return StepsTo(report.row, report.col);
    case MouseAction::kDrag: {
      if (s.mouse_hold == kNotHeld || !s.marking || !OnLetter(report.row, report.col)) return {};
      GridGesture steps = StepsTo(report.row, report.col);
      if (!steps.keys.empty()) s.mouse_moved = 1;
      return steps;
    }
    case MouseAction::kRelease: {
      bool ends = s.mouse_hold == kHeldLater || (s.mouse_hold == kHeldFromStart && s.mouse_moved);
      s.mouse_hold = kNotHeld;
      if (!ends || !s.marking) return {};
      return {false, 0, 0, std::string(1, terminal::kEnter)};
    }
    default:
      return {};
  }
}

}  // namespace play
