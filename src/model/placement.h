// Word placement over model values: passes that hide a puzzle's words in a grid,
// longest first, each by random candidates up to the attempt budget and a systematic
// scan after it, in the directions and with the crossings the rules allow. Nothing
// here draws: a run reports its progress to an observer the caller passes in.
#pragma once

#include "console/random.h"
#include "model/board_scan.h"
#include "model/directions.h"
#include "model/grid.h"
#include "model/letters.h"
#include "model/rules.h"
#include "model/words.h"

namespace model {

enum class PassResult { kPlaced, kFailed, kBreak };

// What a placement run tells the one who runs it, in the order it happens.
class PlacementObserver {
 public:
  virtual ~PlacementObserver() = default;
  // A pass begins on an emptied grid.
  virtual void PassBegun() {}
  // The search for hidden word w begins.
  virtual void WordBegun(int /*w*/) {}
  // The search for the word ends: placed (its cells follow) or not.
  virtual void WordEnded(bool /*placed*/) {}
  // Cell (r, c) now holds a letter of a placed word.
  virtual void CellPlaced(int /*r*/, int /*c*/) {}
  // The key poll, at a word's first candidate and every 64 after: true breaks the run.
  virtual bool BreakRequested() = 0;
};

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

// The attempt budget a run starts with: random candidates per word, at least 1.
int StartBudget(int side, int letters);

// Counters for measuring: passes started and candidates that passed the bounds test.
struct PlacementCounters {
  long passes = 0;
  long candidates = 0;
};

// One placement run: the grid, words, rules, generator and observer it works with,
// and its counters. The grid is square (its width is the side the bounds use); its
// cells outside the puzzle take no letter. Each placed word's first cell and
// direction go to the grid's word places.
class Placer {
 public:
  Placer(Grid& grid, const HiddenWords& words, const PuzzleRules& rules,
         console::RandomSource& random, PlacementObserver& observer)
      : grid_(grid), words_(words), rules_(rules), random_(random), observer_(observer) {}

  // One pass over the words from the first, on the grid as it is, with this budget.
  PassResult PlaceAllWords(int budget);

  // Passes on an emptied grid until every word is placed (kPlaced) or the observer
  // breaks (kBreak); a failed pass lowers the budget (down to 1).
  PassResult PlaceWithPasses(int& budget);

  const PlacementCounters& counters() const { return counters_; }

 private:
  struct Candidate {
    int r = 0;
    int c = 0;
    int d = 0;
  };
  enum class Search { kPlaced, kBreak, kGoOn };

  PassResult PlaceWord(int w, int budget);
  Search RandomPhase(int w, int len, int budget, Candidate& at);
  Search ScanPhase(int w, int len, Candidate& at);
  bool BreakAtPoll(int offered);
  void WriteWord(int w, int len, const Candidate& at);

  Grid& grid_;
  const HiddenWords& words_;
  const PuzzleRules rules_;
  console::RandomSource& random_;
  PlacementObserver& observer_;
  PlacementCounters counters_;
  int since_poll_ = 0;   // candidates offered since the last key poll
  CellBoards boards_{};  // the grid of the pass under way, kept in step with every word
};

}  // namespace model
