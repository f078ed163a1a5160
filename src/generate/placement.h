// Word placement: the placement order, the grid geometry and the attempt budget of a
// run, then passes that hide the words longest first, each by random candidates up to
// the budget and a systematic scan after it, in the directions and with the crossings
// the state's rules allow. Callable without a display.
#pragma once

#include "model/directions.h"

namespace generate {

// The direction step table of the model, by the names placement has always used.
using model::Direction;
using model::kDirections;

enum class PassResult { kPlaced, kFailed, kBreak };

// Once per run: grid_side, the geometry, attempt_budget, max_word_len, hidden_words
// and hidden_letters from puzzle_words, selected_count, grid_span, selected_letters.
void PreparePlacement();

// The start cells a word of length len may have along code d in a grid of side n:
// row offsets low_row to high_row, column offsets low_col to high_col. Words reading
// downwards or to the right stop one short of the last row or column; those reading
// upwards or to the left may start on it.
struct StartRange {
  int low_row;
  int high_row;
  int low_col;
  int high_col;
};
inline StartRange StartRangeOf(int d, int len, int n) {
  const Direction& step = kDirections[d];
  return {step.row_step < 0 ? len - 1 : 0, step.row_step > 0 ? n - 1 - len : n - 1,
          step.col_step < 0 ? len - 1 : 0, step.col_step > 0 ? n - 1 - len : n - 1};
}

// Whether (r, c) lies in range; every bound is tested, so no branch depends on which
// one fails.
inline bool Within(const StartRange& range, int r, int c) {
  return (r >= range.low_row) & (r <= range.high_row) & (c >= range.low_col) &
         (c <= range.high_col);
}

// Whether a candidate start (row offset r, column offset c, code d) keeps a word of
// length len inside a grid of side n.
inline bool InBounds(int d, int r, int c, int len, int n) {
  return d >= 1 && d <= 8 && Within(StartRangeOf(d, len, n), r, c);
}

// Sets every puzzle cell to empty; with show, draws the empty grid.
void EmptyGrid(bool show);

// How many puzzle cells no word holds.
int EmptyCellCount();

// One pass over hidden_words from the first word, each placed word's first cell and
// direction into word_place; with show, the word line, the placed cells and the
// clock's on and hold go with it.
PassResult PlaceAllWords(bool show);

// Passes until every word is placed (kPlaced) or ESC is read (kBreak); a failed pass
// lowers the budget and empties the grid.
PassResult PlaceWithPasses(bool show);

// Counters for measuring: passes started and candidates that passed the bounds test,
// since the last PreparePlacement.
struct PlacementCounters {
  long passes = 0;
  long candidates = 0;
};
const PlacementCounters& Counters();

}  // namespace generate
