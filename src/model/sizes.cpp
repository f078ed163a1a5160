// The size figures: the longest word, the letter total and average, the grid span a
// run starts from and the smallest side the words fit; the letter limit; and where
// the grid stands on the screen.
#include "model/sizes.h"

#include <algorithm>
#include <cmath>

#include "console/numbers.h"
#include "model/state.h"

namespace model {

void ComputeSizes() {
  ProgramState& s = state();
  if (s.selected_count == 0) {
    s.min_side = 0;
    s.grid_span = 0;
    return;
  }
  s.max_word_len = 0;
  s.selected_letters = 0;
  for (int i = 1; i <= s.selected_count; ++i) {
    int len = static_cast<int>(s.puzzle_words[i].size());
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
}

void SetLetterLimit() {
  ProgramState& s = state();
  float avg = s.average_len;
  if (avg <= 7.6f) {
    s.letter_limit = 445;
  } else if (avg < 8.0f) {
    s.letter_limit = 420;
  } else if (avg < 9.0f) {
    s.letter_limit = 400;
  } else if (avg < 10.0f) {
    s.letter_limit = 375;
  } else {
    s.letter_limit = 363;
  }
}

void PlaceGrid() {
  ProgramState& s = state();
  s.grid_side = s.grid_span + 1;
  int t = console::RoundEven((20 - s.grid_span) / 2.0f + 1);
  s.grid_left = t;
  s.grid_top = t <= 1 ? 2 : t;
  s.grid_bottom = s.grid_top + s.grid_span;
  s.grid_right = s.grid_left + s.grid_span;
}

}  // namespace model
