// Word placement: the placement order, the grid geometry and the attempt budget of a
// run, then passes that hide the words longest first, each by random candidates up to
// the budget and a systematic scan after it. Callable without a display.
#pragma once

namespace generate {

// The eight direction codes 1..8 with their row and column steps.
struct Direction {
  int row_step;
  int col_step;
};
inline constexpr Direction kDirections[9] = {
    {0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1},
};

// The empty cell's code.
constexpr int kEmptyCell = 46;

enum class PassResult { kPlaced, kFailed, kBreak };

// Once per run: grid_side, the geometry, attempt_budget, max_word_len, hidden_words
// and hidden_letters from puzzle_words, selected_count, grid_span, selected_letters.
void PreparePlacement();

// Whether a candidate start (row offset r, column offset c, code d) keeps a word of
// length len inside a grid of side n. Words reading downwards or to the right stop
// one short of the last row or column; those reading upwards or to the left may
// start on it.
inline bool InBounds(int d, int r, int c, int len, int n) {
  switch (d) {
    case 1:
      return r >= len - 1 && c >= len - 1;
    case 2:
      return c >= len - 1;
    case 3:
      return r + len <= n - 1 && c >= len - 1;
    case 4:
      return r >= len - 1;
    case 5:
      return r + len <= n - 1;
    case 6:
      return r >= len - 1 && c + len <= n - 1;
    case 7:
      return c + len <= n - 1;
    case 8:
      return r + len <= n - 1 && c + len <= n - 1;
    default:
      return false;
  }
}

// Sets every puzzle cell to empty; with show, draws the empty grid.
void EmptyGrid(bool show);

// One pass over hidden_words from the first word; with show, the word line, the
// placed cells and the clock's on and hold go with it.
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
