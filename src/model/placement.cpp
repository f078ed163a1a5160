// Word placement. A candidate is a start cell and a direction code; the bounds test
// comes first and costs a few comparisons, then the fit test: a walk of the word's
// cells for a random candidate, the row masks of board_scan for the systematic scan.
// The observer's key poll comes every 64 candidates, so that a break can end even a
// long systematic scan.
#include "model/placement.h"

#include <algorithm>
#include <array>

namespace model {
namespace {

// The key is polled at a word's first candidate and then once every this many.
constexpr int kPollEvery = 64;
// Passes of a run that share the directions out equally under the fair placement;
// a list so dense that they all fail is placed by the plain draw after them, its
// words still reaching every edge, so that it takes no longer than without.
constexpr int kFairPasses = 4;

// Whether some code of the direction set has a start cell for a word of length len
// in a grid of width x height.
bool HasStart(int directions, int len, int width, int height, bool symmetric) {
  for (int d = 1; d <= 8; ++d) {
    StartRange range = StartRangeOf(d, len, width, height, symmetric);
    if ((directions & DirectionBit(d)) && range.low_row <= range.high_row &&
        range.low_col <= range.high_col) {
      return true;
    }
  }
  return false;
}

// Whether a word of len letters fits from cell (r, c) along d: every cell on its line
// is empty or already holds the same letter; with empty_only, every cell is empty.
// Four cells are looked at between the tests for a clash, so where the line clashes
// costs few mispredicted branches.
bool Fits(const Grid& grid, const std::array<int, kLongestWord + 2>& letters, int len, int r, int c,
          const Direction& d, bool empty_only) {
  bool clash = false;
  for (int k = 1; k <= len && !clash;) {
    for (int stop = std::min(k + 4, len + 1); k < stop; ++k) {
      int cell = grid.at(r, c);
      clash |= (cell != kEmptyLetter) & (empty_only | (cell != letters[k]));
      r += d.row_step;
      c += d.col_step;
    }
  }
  return !clash;
}

}  // namespace

// A square of side n has n x n - 1 = (span + 2) x span of them, span = n - 1.
int CellsBudget(int cells, int letters) {
  const int budget = cells - 1 - letters;
  return budget <= 0 ? 3 : budget;
}

int StartBudget(int side, int letters) { return CellsBudget(side * side, letters); }

// The bounds of words of len letters, made again only when the grid's size or cells
// changed.
inline const Placer::LengthBounds& Placer::BoundsOf(int len) {
  LengthBounds& bounds = bounds_[len];
  const int width = grid_.width();
  const int height = grid_.height();
  if (bounds.width == width && bounds.height == height && bounds.cells == cells_taken_) {
    return bounds;
  }
  bounds.width = width;
  bounds.height = height;
  bounds.cells = cells_taken_;
  const bool fair = rules_.balanced != 0;
  for (int d = 1; d <= 8; ++d) bounds.ranges[d] = StartRangeOf(d, len, width, height, fair);
  bounds.has_start = HasStart(rules_.directions, len, width, height, fair);
  bounds.scan = MakeScanBounds(len, width, height, rules_);
  if (holes_) {
    FindWholeLines(grid_, len, bounds.lines);
    KeepWholeLines(bounds.scan, bounds.lines);
  }
  return bounds;
}

// Takes the grid's puzzle cells at the start of a run. When they or the grid's size
// differ from the last run's, the puzzle cells are listed again (when some are
// holes) and every length's bounds are made anew at its next word.
void Placer::LoadCells() {
  std::array<std::uint32_t, Grid::kMaxSide> cells{};
  const std::uint32_t whole = (std::uint32_t{1} << grid_.width()) - 1;
  bool holes = false;
  for (int r = 0; r < grid_.height(); ++r) {
    cells[r] = grid_.PuzzleRow(r);
    holes = holes || cells[r] != whole;
  }
  if (cells == cells_ && grid_.width() == cells_width_ && grid_.height() == cells_height_) return;
  cells_ = cells;
  cells_width_ = grid_.width();
  cells_height_ = grid_.height();
  holes_ = holes;
  starts_.clear();
  for (int r = 0; holes && r < grid_.height(); ++r) {
    for (int c = 0; c < grid_.width(); ++c) {
      if (grid_.InPuzzle(r, c)) starts_.push_back({r, c});
    }
  }
  ++cells_taken_;
}

// The boards of the emptied grid for pass 1, 2, ... of a run: loaded at the first two.
// A pass writes only the empty cells and the grid's rows of the boards of the words'
// letters, so from the third on the second's empty cells are put back and those rows
// emptied.
void Placer::ClearBoards(int pass) {
  if (pass <= 2) LoadBoards(boards_, grid_);
  if (pass == 1) return;
  if (pass == 2) {
    cleared_empty_ = boards_.empty;
    std::array<bool, 256> listed{};
    word_boards_.clear();
    for (int w = 1; w <= words_.count; ++w) {
      for (int k = 1; k <= words_.lengths[w]; ++k) {
        const int board = BoardOf(words_.letters[w][k]);
        if (!listed[board]) word_boards_.push_back(board);
        listed[board] = true;
      }
    }
    return;
  }
  boards_.empty = cleared_empty_;
  for (int board : word_boards_) {
    std::fill_n(boards_.letter[board].begin() + CellBoards::kPad, Grid::kMaxSide, 0u);
  }
}

// Counts offered candidates towards the next key poll and, when one is due, asks the
// observer whether to break.
inline bool Placer::BreakAtPoll(int offered) {
  since_poll_ += offered;
  if (since_poll_ < kPollEvery) return false;
  since_poll_ = 0;
  return observer_.BreakRequested();
}

// The fair placement's codes for a word of len letters: those of the set that have a
// start cell and that the pass has placed at most slack words more along than the
// fewest, as a direction set.
int Placer::FairSet(int len, int slack) const {
  auto open = [&](int d) {
    const StartRange range = StartRangeOf(d, len, grid_.width(), grid_.height(), true);
    return (rules_.directions & DirectionBit(d)) && range.low_row <= range.high_row &&
           range.low_col <= range.high_col;
  };
  int fewest = words_.count + 1;
  for (int d = 1; d <= 8; ++d) {
    if (open(d)) fewest = std::min(fewest, used_[d]);
  }
  int set = 0;
  for (int d = 1; d <= 8; ++d) {
    if (open(d) && used_[d] <= fewest + slack) set |= DirectionBit(d);
  }
  return set;
}

// Random candidates while the attempt count stays within the budget: the one that
// exceeds it is still tried. The draws stay in locals until the end: a store through
// at could alias the generator's position and the codes, which would then go back to
// memory at every draw. The code is drawn from the rules' direction set, then the row
// and the column; in a grid with holes one draw picks a puzzle cell. A fair pass draws
// its code among those used least (in the second half of the budget also among those
// used once more), and its start cell within the code's own range, so that no code
// loses candidates to the bounds test. With holes, a candidate whose line crosses one
// fails without a walk.
inline Placer::Search Placer::RandomPhase(int w, int len, int budget, Candidate& at) {
  const int width = grid_.width();
  const int height = grid_.height();
  const int starts = static_cast<int>(starts_.size());
  const bool fair = fair_pass_;
  const LengthBounds& bounds = BoundsOf(len);
  const std::array<StartRange, 9>& ranges = bounds.ranges;
  const std::array<int, 8> codes = codes_;
  const float code_count = static_cast<float>(code_count_);
  const bool empty_only = rules_.no_crossings != 0;
  std::array<std::array<int, 8>, 2> fair_codes{};  // with slack 0 and 1
  std::array<int, 2> fair_count{};
  for (int slack = 0; fair && slack < 2; ++slack) {
    fair_count[slack] = DirectionCodes(FairSet(len, slack), fair_codes[slack]);
  }
  for (int attempts = 0;;) {
    int d;
    int r;
    int c;
    if (fair) {
      const int slack = attempts <= budget / 2 ? 0 : 1;
      d = fair_codes[slack][static_cast<int>(random_.Next() * fair_count[slack])];
      const StartRange& range = ranges[d];
      r = range.low_row + static_cast<int>(random_.Next() * (range.high_row - range.low_row + 1));
      c = range.low_col + static_cast<int>(random_.Next() * (range.high_col - range.low_col + 1));
    } else if (starts == 0) {
      d = codes[static_cast<int>(random_.Next() * code_count)];
      r = static_cast<int>(random_.Next() * height);
      c = static_cast<int>(random_.Next() * width);
    } else {
      d = codes[static_cast<int>(random_.Next() * code_count)];
      const std::array<int, 2>& cell = starts_[static_cast<int>(random_.Next() * starts)];
      r = cell[0];
      c = cell[1];
    }
    if (!Within(ranges[d], r, c)) continue;
    ++counters_.candidates;
    ++attempts;
    const bool whole = starts == 0 || ((bounds.lines[r][d] >> c) & 1u);
    const bool fits =
        whole && Fits(grid_, words_.letters[w], len, r, c, kDirections[d], empty_only);
    if (BreakAtPoll(1)) return Search::kBreak;
    if (fits || attempts > budget) {
      at = {r, c, d};
      return fits ? Search::kPlaced : Search::kGoOn;
    }
  }
}

// The systematic scan, a start row at a time from the top: the first candidate that
// fits in scan order, among the codes of the direction set.
inline Placer::Search Placer::ScanPhase(int w, int len, int directions, Candidate& at) {
  ScanBounds fair_bounds;
  const ScanBounds* bounds = &BoundsOf(len).scan;
  if (directions != rules_.directions) {
    PuzzleRules rules = rules_;
    rules.directions = directions;
    fair_bounds = MakeScanBounds(len, grid_.width(), grid_.height(), rules);
    if (holes_) KeepWholeLines(fair_bounds, BoundsOf(len).lines);
    bounds = &fair_bounds;
  }
  OpenForWord(boards_, &words_.letters[w][1], len, bounds->empty_only, open_);
  for (int r = 0; r < grid_.height(); ++r) {
    RowScan row = ScanRow(open_, *bounds, len, r);
    counters_.candidates += row.offered;
    if (BreakAtPoll(row.offered)) return Search::kBreak;
    if (row.code != 0) {
      at = {r, row.column, row.code};
      return Search::kPlaced;
    }
  }
  return Search::kGoOn;
}

// Writes word w into the grid and the boards from candidate at.
inline void Placer::WriteWord(int w, int len, const Candidate& at) {
  const Direction& d = kDirections[at.d];
  int r = at.r;
  int c = at.c;
  for (int k = 1; k <= len; ++k) {
    grid_.at(r, c) = static_cast<Letter>(words_.letters[w][k]);
    PutLetter(boards_, r, c, words_.letters[w][k]);
    observer_.CellPlaced(r, c);
    r += d.row_step;
    c += d.col_step;
  }
}

// Random candidates while the attempt count stays within the budget, then the
// systematic scan over every start cell and code. A word that no code of the set
// keeps inside the grid would never reach a key poll: it fails the pass after a poll
// of its own, so a break still ends the run.
inline PassResult Placer::PlaceWord(int w, int budget) {
  observer_.WordBegun(w);
  const int len = words_.lengths[w];
  since_poll_ = kPollEvery - 1;
  Candidate at;
  Search search = Search::kGoOn;
  if (!BoundsOf(len).has_start) {
    if (BreakAtPoll(1)) search = Search::kBreak;
  } else {
    search = RandomPhase(w, len, budget, at);
    // The fair placement scans the codes used least before all of them.
    if (search == Search::kGoOn && fair_pass_) {
      search = ScanPhase(w, len, FairSet(len, 0), at);
    }
    if (search == Search::kGoOn) search = ScanPhase(w, len, rules_.directions, at);
  }
  observer_.WordEnded(search == Search::kPlaced);
  if (search == Search::kBreak) return PassResult::kBreak;
  if (search == Search::kGoOn) return PassResult::kFailed;
  WriteWord(w, len, at);
  grid_.place(w) = {at.r, at.c, at.d};
  ++used_[at.d];
  return PassResult::kPlaced;
}

// One pass over the words from the first, on the boards as they stand.
PassResult Placer::PlaceLoaded(int budget) {
  used_ = {};
  for (int w = 1; w <= words_.count; ++w) {
    PassResult result = PlaceWord(w, budget);
    if (result != PassResult::kPlaced) return result;
  }
  return PassResult::kPlaced;
}

PassResult Placer::PlaceAllWords(int budget) {
  LoadCells();
  LoadBoards(boards_, grid_);
  return PlaceLoaded(budget);
}

PassResult Placer::PlaceWithPasses(int& budget) {
  LoadCells();
  for (int pass = 1;; ++pass) {
    fair_pass_ = rules_.balanced != 0 && pass <= kFairPasses;
    ++counters_.passes;
    grid_.Clear();
    observer_.PassBegun();
    ClearBoards(pass);
    PassResult result = PlaceLoaded(budget);
    if (result != PassResult::kFailed) return result;
    if (budget > 1) --budget;
  }
}

}  // namespace model
