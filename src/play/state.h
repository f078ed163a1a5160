// The puzzle screen's own record: the words still to find, the cursor, the selection
// and the mouse hold, the grid colours, and the game beyond one sitting: where it is
// saved, its clock, its hints and the help taken.
#pragma once

#include <array>
#include <string>

#include "model/state.h"

namespace play {

struct PlayState {
  model::TextList words_to_find;  // play copy; emptied when found
  int found_fg = 0;               // colour of found grid letters
  int plain_fg = 2;               // colour of plain grid letters
  int cursor_row = 0;             // play cursor, screen row
  int cursor_col = 0;             // play cursor, screen column (odd)

  int words_found = 0;              // 0..selected_count
  int quit_requested = 0;           // 0/1
  int marking = 0;                  // 0/1: SPACE pressed, ENTER not yet
  int sel_count = 0;                // 0..12 cells selected
  std::string sel_letters;          // selected letters in order
  std::string sel_reversed;         // the same, reversed
  std::array<int, 13> sel_rows{};   // screen rows of cells 1..12
  std::array<int, 13> sel_cols{};   // screen columns of cells 1..12
  std::array<int, 13> sel_attrs{};  // attributes before highlighting
  int sel_first_row = 0;            // screen row of the first selected cell
  int sel_first_col = 0;            // screen column of the first selected cell
  int sel_last_row = 0;             // row of the last cell, 0 after an evaluation
  int sel_last_col = 0;             // column of the last cell, 0 after an evaluation
  int sel_step_row = 0;             // -1..1
  int sel_step_col = 0;             // -2..2
  int word_matched = 0;             // 0/1
  std::string matched_word;         // the listed word the last evaluation matched
  int mouse_hold = 0;               // button held: 0 no, 1 since it began the selection, 2 later
  int mouse_moved = 0;              // 0/1: the held button has stepped the selection on

  std::string state_folder;  // where the save and the best times go, "" none (nothing saved)
  int show_clock = 0;        // 0/1: the time taken shows on row 1 (set at start)
  int in_play = 0;           // 0/1: a puzzle is on its screen, so a save would keep it
  model::PuzzleRules rules;  // the rules the puzzle on screen was built with
  double clock_base = 0;     // play time before the clock last started, s
  double clock_since = -1;   // backend time the clock last started, s; -1 while stopped
  int hints = 0;             // hints shown in this puzzle, 0..
  int hint_next = 1;         // the hidden word the next hint looks at first, 1..selected_count
  int hint_row = 0;          // screen row of the lit first letter, 0 none lit
  int hint_col = 0;          // screen column of the lit first letter
  int hint_attr = 0;         // that cell's attribute before it was lit
  int cheated = 0;           // 0/1: the answers were shown in this puzzle
  int save_failed = 0;       // 0/1: a save failed and row 23 has said so
  int note_up = 0;           // 0/1: a note stands on row 23 until the next key
};

// The one instance.
inline PlayState& state() {
  static PlayState s;
  return s;
}

// Every field at its start value (also used by tests between cases).
inline void ResetState() { state() = PlayState{}; }

}  // namespace play
