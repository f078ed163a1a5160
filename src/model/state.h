// The puzzle's state: the open list, the puzzle and the rules, with each field's range
// or unit. Each screen layer keeps its own record beside it; nothing of either is
// written anywhere at exit.
#pragma once

#include <array>
#include <string>

#include "model/directions.h"

namespace model {

// A text list: entries 0..61, entry 0 never holds a word, at most 60 words.
constexpr int kListSize = 62;
constexpr int kMaxWords = 60;
using TextList = std::array<std::string, kListSize>;

// The grid and its filler marks, indexed by (screen row, column index).
using GridCells = std::array<std::array<int, 24>, 24>;
using FillerMarks = std::array<std::array<int, 23>, 23>;

// The empty cell's code ('.'), in the grid and in the filler marks.
constexpr int kEmptyCell = 46;

// Where a hidden word lies: its first letter's cell and the direction code it reads in.
struct WordPlace {
  int row = 0;        // screen row
  int col = 0;        // column index
  int direction = 0;  // 1..8, 0 before it is placed
};

// What every puzzle follows: the ways its words may read and whether they may cross.
struct PuzzleRules {
  int directions = kAllDirections;  // a direction set: bit d for each code 1..8 allowed
  int no_crossings = 0;             // 0/1: no cell holds letters of two words
};

struct ProgramState {
  // Word lists.
  TextList word_list;     // the open list, entries 1..word_count
  TextList puzzle_words;  // the next puzzle's words, 1..selected_count
  TextList hidden_words;  // puzzle words in placement order
  std::array<std::array<int, 14>, kListSize> hidden_letters{};  // letter codes, 1..length
  std::array<WordPlace, kListSize> word_place{};                // of each placed hidden word
  int word_count = 0;                                           // 0..60
  int word_letters = 0;                                         // letters in word_list
  int selected_count = 0;                                       // 0..word_count
  int selected_letters = 0;                                     // letters in puzzle_words
  int max_word_len = 0;                                         // 0..12
  float average_len = 0;                                        // selected_letters / selected_count
  int letter_limit = 0;                                         // 445, 420, 400, 375 or 363
  int min_side = 0;                                             // 0 or 3..21; 21 allows no resize
  int grid_span = 0;                                            // side minus one, 0..20

  // The puzzle grid and its place on the screen.
  GridCells grid{};                      // character codes: 46 empty, 65..90 letters
  int grid_side = 0;                     // N, 3..21
  int grid_top = 0;                      // screen row of the first grid row
  int grid_left = 0;                     // column index of the first grid column
  int grid_bottom = 0;                   // grid_top + grid_span
  int grid_right = 0;                    // grid_left + grid_span
  FillerMarks filler_mark{};             // 46 where a filler letter went, else 0
  std::array<std::string, 24> row_text;  // 15 blanks + "L " per cell, per screen row
  int attempt_budget = 0;                // random candidates per word, at least 1

  // The open file and the options.
  std::string file_name;       // up to 8 characters, "" or "NEW FILE"
  int list_changed = 0;        // 0/1: words added or deleted since load/save
  int disguise_on = 0;         // 0/1
  std::string disguise_label;  // " OFF " or "  ON "
  int selection_active = 0;    // 0/1: puzzle_words is a random subset
  PuzzleRules rules;           // the command line's directions and crossings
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
