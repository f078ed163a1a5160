// The size figures of a puzzle from its selected words, and the letter limit that
// follows from their average length.
#pragma once

namespace model {

// The program state's record and its one instance (model/state.h, which needs the
// grid, which needs this header).
struct ProgramState;
ProgramState& state();

// The largest side a puzzle grid may have.
constexpr int kLargestSide = 21;

// From s's puzzle_words: max_word_len, selected_letters, average_len, grid_span and
// min_side (both 0 when nothing is selected).
void ComputeSizes(ProgramState& s = state());
// The most letters a list of this average word length may hold: 445, 420, 400, 375 or
// 363, the longer the words the fewer.
int LetterLimit(float average_len);
// letter_limit from average_len.
void SetLetterLimit();

}  // namespace model
