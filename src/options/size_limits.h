// The size figures of a puzzle, the letter limit and the resize dialog.
#pragma once

namespace options {

// From puzzle_words: max_word_len, selected_letters, average_len, grid_span and
// min_side (both 0 when nothing is selected).
void ComputeSizes();
// letter_limit from average_len.
void SetLetterLimit();
// The resize dialog of the options menu.
void ResizeDialog();

}  // namespace options
