// The run's set-up and the grid's row texts.
#include "model/puzzle.h"

#include <algorithm>

#include "console/numbers.h"
#include "model/letter_table.h"
#include "model/list_language.h"
#include "model/placement.h"

namespace model {

GridOrigin OriginOf(int span) {
  int t = console::RoundEven((20 - span) / 2.0f + 1);
  return {t <= 1 ? 2 : t, t};
}

// A grid of another outline than the square stands where a square of its height
// (its width) would stand in the rows (the columns).
void PreparePuzzle(ProgramState& s) {
  s.grid_side = s.grid_span + 1;
  const CellMask mask = OutlineMask(s.outline, s.grid_side);
  const int width = mask.width();
  const int height = mask.height();
  s.grid_top = OriginOf(height - 1).top;
  s.grid_left = OriginOf(width - 1).left;
  s.grid_bottom = s.grid_top + height - 1;
  s.grid_right = s.grid_left + width - 1;
  s.grid.Reset(width, height);
  for (int r = 0; r < height && !s.outline.IsSquare(); ++r) {
    for (int c = 0; c < width; ++c) {
      if (!mask.Has(r, c)) s.grid.SetInPuzzle(r, c, false);
    }
  }
  s.attempt_budget = CellsBudget(mask.CellCount(), s.selected_letters);
  s.max_word_len = 0;
  for (int i = 1; i <= s.selected_count; ++i) {
    s.max_word_len = std::max(s.max_word_len, LetterCount(s.puzzle_words[i]));
  }
  OrderForPlacement(s.puzzle_words, s.selected_count, s.hidden);
  // The generic profile's filler holds the words' own letters, which the options
  // menu may have changed since the load.
  if (s.profile && s.profile->alphabet.empty()) {
    s.filler = FillerFor(
        *s.profile, {s.puzzle_words.begin() + 1, s.puzzle_words.begin() + 1 + s.selected_count});
  }
}

void SetRowTexts(ProgramState& s) {
  for (std::string& line : s.row_text) line.clear();
  for (int r = 0; r < s.grid.height(); ++r) {
    std::string& line = s.row_text[s.grid_top + r];
    line.assign(15, ' ');
    for (int c = 0; c < s.grid.width(); ++c) {
      line += s.grid.InPuzzle(r, c) ? ShownLetter(s.grid.at(r, c), s.letter_case) : " ";
      line += ' ';
    }
  }
}

Puzzle BuiltPuzzle(const ProgramState& s) {
  Puzzle puzzle{s.file_name, {}, {}, s.grid, s.rules, s.letter_case};
  for (int i = 1; i <= s.selected_count; ++i) {
    puzzle.words.push_back(ShownWord(s.puzzle_words[i], s.letter_case));
  }
  for (int w = 1; w <= s.hidden.count; ++w) {
    puzzle.hidden_lengths.push_back(s.hidden.lengths[w]);
  }
  return puzzle;
}

}  // namespace model
