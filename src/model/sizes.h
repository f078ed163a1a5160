// The size figures of a puzzle from its selected words, and the letter limit that
// follows from their average length.
#pragma once

namespace model {

// The largest side a puzzle grid may have.
constexpr int kLargestSide = 21;

// From puzzle_words: max_word_len, selected_letters, average_len, grid_span and
// min_side (both 0 when nothing is selected).
void ComputeSizes();
// letter_limit from average_len.
void SetLetterLimit();
// Where a grid of side grid_span + 1 stands on the screen: grid_side, grid_top,
// grid_left, grid_bottom and grid_right.
void PlaceGrid();

}  // namespace model
