// The puzzle's state: the open list, the puzzle and the rules, with each field's range
// or unit. Each screen layer keeps its own record beside it; only the puzzle in play
// is kept beyond the run, by the play layer's saved game.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/filler.h"
#include "model/grid.h"
#include "model/grid_outline.h"
#include "model/language.h"
#include "model/letter_table.h"
#include "model/rules.h"
#include "model/words.h"

namespace model {

// The command line's language choices, kept for the whole run.
struct LanguageChoice {
  std::string code;        // --language; "" lets each list choose
  bool lowercase = false;  // --lowercase
};

struct ProgramState {
  // Word lists.
  TextList word_list;        // the open list, entries 1..word_count
  TextList puzzle_words;     // the next puzzle's words, 1..selected_count
  HiddenWords hidden;        // puzzle words in placement order, with their letters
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

  // The open list's language.
  LanguageChoice language;                 // the command line's
  std::optional<LanguageProfile> profile;  // none: a list of A to Z alone, as ever
  FillerAlphabet filler;                   // empty: the A to Z filler
  LetterCase letter_case;                  // how the grid and the words are shown
  GridOutline outline;  // the command line's rectangle, shape or mask; a square by default
};

// The one instance.
ProgramState& state();

// Every field at its start value (also used by tests between cases).
void SetStartValues();

// The language choices SetStartValues gives from now on: the command line's.
void SetStartLanguage(const LanguageChoice& choice);

// The rules SetStartValues gives from now on: the command line's, once at start.
// Every direction and crossings allowed until then.
void SetStartRules(const PuzzleRules& rules);
// Likewise the grid's outline: the square of the side until then.
void SetStartOutline(const GridOutline& outline);

// Empties both word lists, their counts and their letter totals.
void EmptyWordLists();

// The reset of CREATE: a new, empty list called "NEW FILE".
void CreateReset();

}  // namespace model
