// The size figures: the longest word, the letter total and average, the grid span a
// run starts from and the smallest side the words fit; and the letter limit.
#include "model/sizes.h"

#include <algorithm>
#include <cmath>

#include "console/numbers.h"
#include "model/grid_outline.h"
#include "model/state.h"

namespace model {
namespace {

// Another outline than the square takes the smallest side at which it holds the
// list, and the side a run starts from rises to it; a fixed outline takes its own longer edge, and
// one the list can never fit leaves the largest side.
void FitOutline(ProgramState& s) {
  const ListNeeds needs{s.selected_letters, s.average_len, s.max_word_len, s.rules};
  const int smallest = SmallestOutlineSide(s.outline, needs);
  if (!s.outline.FollowsSide()) {
    s.min_side = std::max(s.outline.width, s.outline.height);
  } else {
    s.min_side = smallest == 0 ? kLargestSide : smallest;
  }
  s.grid_span = std::max(s.grid_span, s.min_side - 1);
}

}  // namespace

void ComputeSizes(ProgramState& s) {
  if (s.selected_count == 0) {
    s.min_side = 0;
    s.grid_span = 0;
    return;
  }
  s.max_word_len = 0;
  s.selected_letters = 0;
  for (int i = 1; i <= s.selected_count; ++i) {
    int len = LetterCount(s.puzzle_words[i]);
    s.max_word_len = std::max(s.max_word_len, len);
    s.selected_letters += len;
  }
  float average = static_cast<float>(s.selected_letters) / static_cast<float>(s.selected_count);
  s.average_len = average;
  int a = console::RoundEven(average) + 1;
  s.grid_span = console::RoundEven(std::sqrt(static_cast<float>(a * a + s.selected_letters))) - 1;
  s.grid_span = std::min(std::max(s.grid_span, s.max_word_len), kLargestSide - 1);
  int side = console::RoundEven(std::sqrt(static_cast<float>(s.selected_letters)));
  if (a >= 10) side += 2;
  if (a >= 8 && side * side < s.selected_letters + 10) side += 1;
  side = std::max({side, s.max_word_len, 3});
  s.min_side = std::min(side, kLargestSide);
  if (!s.outline.IsSquare()) FitOutline(s);
}

int LetterLimit(float average_len) {
  if (average_len <= 7.6f) return 445;
  if (average_len < 8.0f) return 420;
  if (average_len < 9.0f) return 400;
  if (average_len < 10.0f) return 375;
  return 363;
}

void SetLetterLimit() {
  ProgramState& s = state();
  s.letter_limit = LetterLimit(s.average_len);
}

}  // namespace model
