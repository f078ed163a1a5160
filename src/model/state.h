// The one program state: every field the screens share, with its range or unit.
// Screens read and change it directly; nothing of it is written anywhere at exit.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/grid.h"
#include "model/rules.h"
#include "model/words.h"

namespace model {

// A text that always holds exactly 14 characters: a longer one is cut, a shorter
// one padded with spaces on the right. Lines words up in columns.
class ColumnCell {
 public:
  ColumnCell& operator=(std::string_view text);
  const std::string& str() const { return text_; }

 private:
  std::string text_ = std::string(14, ' ');
};

constexpr int kMaxFileNames = 300;

struct ProgramState {
  // Word lists.
  TextList word_list;        // the open list, entries 1..word_count
  TextList puzzle_words;     // the next puzzle's words, 1..selected_count
  HiddenWords hidden;        // puzzle words in placement order, with their letters
  TextList words_to_find;    // play copy; emptied when found
  int word_count = 0;        // 0..60
  int word_letters = 0;      // letters in word_list
  int selected_count = 0;    // 0..word_count
  int selected_letters = 0;  // letters in puzzle_words
  int max_word_len = 0;      // 0..12
  float average_len = 0;     // selected_letters / selected_count
  int letter_limit = 0;      // 445, 420, 400, 375 or 363
  int min_side = 0;          // 0 or 3..21; 21 allows no resize
  int grid_span = 0;         // side minus one, 0..20

  // The puzzle grid and its place on the screen.
  Grid grid;                             // cells, filler marks and word places
  int grid_side = 0;                     // N, 3..21
  int grid_top = 0;                      // screen row of the first grid row
  int grid_left = 0;                     // column index of the first grid column
  int grid_bottom = 0;                   // grid_top + grid_span
  int grid_right = 0;                    // grid_left + grid_span
  std::array<std::string, 24> row_text;  // 15 blanks + "L " per cell, per screen row
  int attempt_budget = 0;                // random candidates per word, at least 1

  // The open file and the options.
  std::string file_name;       // up to 8 characters, "" or "NEW FILE"
  int list_changed = 0;        // 0/1: words added or deleted since load/save
  int disguise_on = 0;         // 0/1
  std::string disguise_label;  // " OFF " or "  ON "
  int selection_active = 0;    // 0/1: puzzle_words is a random subset
  PuzzleRules rules;           // the command line's directions and crossings

  // Dialog results and shared screen values.
  int abort_flag = 0;                   // 0/1: the last dialog was abandoned
  int entry_status = 0;                 // 0, or 2 after ENTER on an empty field
  std::string entry_text;               // the text typed into the last field
  int panel_refresh = 0;                // 0/1: the options panel needs redrawing
  std::string answer;                   // the key of the last Y/N prompt
  std::string blank_line;               // 80 spaces
  int found_fg = 0;                     // colour of found grid letters
  int plain_fg = 0;                     // colour of plain grid letters
  ColumnCell column_cell;               // 14-character column text
  std::string grid_indent;              // 2 x grid_left spaces, built for each printout
  int list_rows = 0;                    // lines of a printed word list, 1..15
  int cursor_row = 0;                   // play cursor, screen row
  int cursor_col = 0;                   // play cursor, screen column (odd)
  int file_count = 0;                   // 0..300
  std::vector<std::string> file_names;  // 8-character fields, sorted

  // Generation run.
  int clock_seconds = 0;  // 0..59
  int clock_minutes = 0;  // unbounded

  // Puzzle screen and selection.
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

  // Listings and saving.
  int text_file_exists = 0;  // 0/1
  std::string sought_name;   // the name the next word-file listing seeks
  int name_listed = 0;       // 0/1
  int file_saved = 0;        // 0/1

  // Saved system state and start-up.
  int saved_keyboard_flags = 0;  // toggle byte found at start
  int intro_requested = 0;       // 0/1: SPACE ended the title
};

// The one instance.
ProgramState& state();

// Every field at its start value (also used by tests between cases).
void SetStartValues();

// The rules SetStartValues gives from now on: the command line's, once at start.
// Every direction and crossings allowed until then.
void SetStartRules(const PuzzleRules& rules);

// Empties both word lists, their counts and their letter totals.
void EmptyWordLists();

// The reset of CREATE: a new, empty list called "NEW FILE".
void CreateReset();

}  // namespace model
