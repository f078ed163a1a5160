// Word placement over model values: passes that hide a puzzle's words in a grid,
// longest first, each by random candidates up to the attempt budget and a systematic
// scan after it, in the directions and with the crossings the rules allow. Nothing
// here draws: a run reports its progress to an observer the caller passes in.
#pragma once

#include <array>
#include <vector>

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

// The start cells a word of length len may have along code d in a grid of width x
// height: row offsets low_row to high_row, column offsets low_col to high_col. Words
// reading downwards or to the right stop one short of the last row or column; those
// reading upwards or to the left may start on it. With symmetric (the fair placement)
// every word may reach every edge.
struct StartRange {
  int low_row;
  int high_row;
  int low_col;
  int high_col;
};
inline StartRange StartRangeOf(int d, int len, int width, int height, bool symmetric = false) {
  const Direction& step = kDirections[d];
  const int high_row = symmetric ? height - len : height - 1 - len;
  const int high_col = symmetric ? width - len : width - 1 - len;
  return {step.row_step < 0 ? len - 1 : 0, step.row_step > 0 ? high_row : height - 1,
          step.col_step < 0 ? len - 1 : 0, step.col_step > 0 ? high_col : width - 1};
}
// The same in a square grid of side n.
inline StartRange StartRangeOf(int d, int len, int n) { return StartRangeOf(d, len, n, n); }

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

// The attempt budget a run starts with in a grid of this many cells: random
// candidates per word, at least 1.
int CellsBudget(int cells, int letters);
// The same in a square grid of this side.
int StartBudget(int side, int letters);

// Counters for measuring: passes started and candidates that passed the bounds test.
struct PlacementCounters {
  long passes = 0;
  long candidates = 0;
};

// One placement run: the grid, words, rules, generator and observer it works with,
// and its counters. Its cells outside the puzzle take no letter: a random candidate
// starts on a puzzle cell, and a word crossing a hole does not fit. Each placed word's first cell
// and direction go to the grid's word places.
class Placer {
 public:
  Placer(Grid& grid, const HiddenWords& words, const PuzzleRules& rules,
         console::RandomSource& random, PlacementObserver& observer)
      : grid_(grid),
        words_(words),
        rules_(rules),
        random_(random),
        observer_(observer),
        fair_pass_(rules.balanced != 0) {
    code_count_ = DirectionCodes(rules_.directions, codes_);
  }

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

  // The bounds of one word length in the grid's size and cells, made at the first
  // word of it.
  struct LengthBounds {
    int width = 0;                     // the grid width they were made for, 0 before
    int height = 0;                    // the grid height they were made for, 0 before
    int cells = 0;                     // the cells_taken_ they were made for, 0 before
    std::array<StartRange, 9> ranges;  // the random candidates' start cells per code
    bool has_start;                    // whether some code of the set has a start cell
    WholeLines lines;                  // with holes: the lines lying wholly on puzzle cells
    ScanBounds scan;                   // what the systematic scan offers and fit-tests
  };
  const LengthBounds& BoundsOf(int len);
  void LoadCells();
  void ClearBoards(int pass);
  PassResult PlaceLoaded(int budget);
  PassResult PlaceWord(int w, int budget);
  Search RandomPhase(int w, int len, int budget, Candidate& at);
  int FairSet(int len, int slack) const;
  Search ScanPhase(int w, int len, int directions, Candidate& at);
  bool BreakAtPoll(int offered);
  void WriteWord(int w, int len, const Candidate& at);

  Grid& grid_;
  const HiddenWords& words_;
  const PuzzleRules rules_;
  console::RandomSource& random_;
  PlacementObserver& observer_;
  PlacementCounters counters_;
  CellBoards boards_;  // the grid of the pass under way, kept in step with every word
  WordOpen open_;      // the open cells of the word under the systematic scan
  std::array<LengthBounds, kLongestWord + 1> bounds_;  // by word length, each made when used
  std::array<int, 8> codes_{};  // the codes of the rules' direction set, ascending
  int code_count_ = 0;          // codes in codes_, 0..8
  std::array<int, 9> used_{};   // fair placement: words of the pass placed along each code 1..8
  bool fair_pass_;              // whether the pass under way shares the directions out equally
  int since_poll_ = 0;          // candidates offered since the last key poll
  std::vector<std::array<int, 2>> starts_;  // the puzzle cells (row, column) when some are holes
  std::array<std::uint32_t, Grid::kMaxSide> cells_{};  // the grid's puzzle rows the bounds know
  int cells_width_ = 0;                                // the grid width of cells_, 0 before
  int cells_height_ = 0;                               // the grid height of cells_, 0 before
  bool holes_ = false;                                 // whether some cell of the grid is a hole
  int cells_taken_ = 0;             // times the puzzle cells were taken anew, 0 before the first
  CellBoards::Rows cleared_empty_;  // the emptied grid's empty cells, per board row
  std::vector<int> word_boards_;    // the boards of the words' letters, each once
};

}  // namespace model
