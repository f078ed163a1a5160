// The program state's puzzle: a run's set-up from the selected words (the grid, its
// place in the screen and text layout, the placement order and the attempt budget),
// the grid's rows as text once it is complete, and the built puzzle as a value.
#pragma once

#include <string>
#include <vector>

#include "model/grid.h"
#include "model/rules.h"
#include "model/state.h"

namespace model {

// Where a grid of span (side minus one) stands in the 80-column layout of the screen
// and of a printed puzzle: the screen row of its first row and the column index
// (screen column 2 x left - 1) of its first column.
struct GridOrigin {
  int top;
  int left;
};
GridOrigin OriginOf(int span);

// Once per run: grid_side, the grid (empty, of the outline at that side; holes out of
// the puzzle), its origin and last row and column, attempt_budget, max_word_len and the hidden
// words from puzzle_words, selected_count, grid_span and selected_letters.
void PreparePuzzle(ProgramState& s);

// row_text of every grid row from the grid, as a puzzle prints it: 15 blanks, then
// each cell's letter (a blank for a hole) and a blank; every other screen row emptied. The texts
// keep their storage from one puzzle to the next.
void SetRowTexts(ProgramState& s);

// A built puzzle as a value, all a sheet draws: the list's name, the puzzle's words
// in the order the list shows them (in the case they are shown in), the hidden words' lengths in
// placement order (their places are the grid's), the grid and the rules it was built under.
struct Puzzle {
  std::string name;                 // the list's title name, up to 8 characters
  std::vector<std::string> words;   // puzzle_words 1..selected_count
  std::vector<int> hidden_lengths;  // letters of hidden word w at index w - 1
  Grid grid;                        // the complete grid, filler marks, word places
  PuzzleRules rules;                // the directions its words read in, crossings
  LetterCase shown;                 // how its letters are shown (--lowercase)
};

// The puzzle the program state holds now.
Puzzle BuiltPuzzle(const ProgramState& s);

}  // namespace model
