// The program state's puzzle: a run's set-up from the selected words (the grid, its
// place in the screen and text layout, the placement order and the attempt budget)
// and the grid's rows as text once it is complete.
#pragma once

#include <string>

#include "model/grid.h"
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

// Once per run: grid_side, the grid (square, empty), its origin and last row and
// column, attempt_budget, max_word_len and the hidden words from puzzle_words,
// selected_count, grid_span and selected_letters.
void PreparePuzzle(ProgramState& s);

// A grid row as a puzzle prints it: 15 blanks, then each cell's letter and a blank.
std::string RowText(const Grid& grid, int r);

// row_text of every grid row from the grid (every other screen row emptied).
void SetRowTexts(ProgramState& s);

}  // namespace model
