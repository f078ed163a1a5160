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

// Whether some code of the direction set has a start cell for a word of length len
// in a grid of side n.
bool HasStart(int directions, int len, int n) {
  for (int d = 1; d <= 8; ++d) {
    StartRange range = StartRangeOf(d, len, n);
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

int StartBudget(int side, int letters) {
  const int span = side - 1;
  const int budget = (span + 2) * span - letters;
  return budget <= 0 ? 3 : budget;
}

inline const Placer::LengthBounds& Placer::BoundsOf(int len) {
  LengthBounds& bounds = bounds_[len];
  const int n = grid_.width();
  if (bounds.side == n) return bounds;
  bounds.side = n;
  for (int d = 1; d <= 8; ++d) bounds.ranges[d] = StartRangeOf(d, len, n);
  bounds.has_start = HasStart(rules_.directions, len, n);
  bounds.scan = MakeScanBounds(len, n, rules_);
  return bounds;
}

// Counts offered candidates towards the next key poll and, when one is due, asks the
// observer whether to break.
inline bool Placer::BreakAtPoll(int offered) {
  since_poll_ += offered;
  if (since_poll_ < kPollEvery) return false;
  since_poll_ = 0;
  return observer_.BreakRequested();
}

// Random candidates while the attempt count stays within the budget: the one that
// exceeds it is still tried. The code is drawn from the rules' direction set. The
// draws stay in locals until the end: a store through at could alias the generator's
// position and the codes, which would then go back to memory at every draw.
inline Placer::Search Placer::RandomPhase(int w, int len, int budget, Candidate& at) {
  const int n = grid_.width();
  const std::array<StartRange, 9>& ranges = BoundsOf(len).ranges;
  const std::array<int, 8> codes = codes_;
  const float code_count = static_cast<float>(code_count_);
  const bool empty_only = rules_.no_crossings != 0;
  for (int attempts = 0;;) {
    const int d = codes[static_cast<int>(random_.Next() * code_count)];
    const int r = static_cast<int>(random_.Next() * n);
    const int c = static_cast<int>(random_.Next() * n);
    if (!Within(ranges[d], r, c)) continue;
    ++counters_.candidates;
    ++attempts;
    bool fits = Fits(grid_, words_.letters[w], len, r, c, kDirections[d], empty_only);
    if (BreakAtPoll(1)) return Search::kBreak;
    if (fits || attempts > budget) {
      at = {r, c, d};
      return fits ? Search::kPlaced : Search::kGoOn;
    }
  }
}

// The systematic scan, a start row at a time from the top: the first candidate that
// fits in scan order, among the codes of the rules' direction set.
inline Placer::Search Placer::ScanPhase(int w, int len, Candidate& at) {
  const int n = grid_.width();
  const ScanBounds& bounds = BoundsOf(len).scan;
  OpenForWord(boards_, &words_.letters[w][1], len, bounds.empty_only, open_);
  for (int r = 0; r < n; ++r) {
    RowScan row = ScanRow(open_, bounds, len, r);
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
  const int len = static_cast<int>(words_.words[w].size());
  since_poll_ = kPollEvery - 1;
  Candidate at;
  Search search = Search::kGoOn;
  if (!BoundsOf(len).has_start) {
    if (BreakAtPoll(1)) search = Search::kBreak;
  } else {
    search = RandomPhase(w, len, budget, at);
    if (search == Search::kGoOn) search = ScanPhase(w, len, at);
  }
  observer_.WordEnded(search == Search::kPlaced);
  if (search == Search::kBreak) return PassResult::kBreak;
  if (search == Search::kGoOn) return PassResult::kFailed;
  WriteWord(w, len, at);
  grid_.place(w) = {at.r, at.c, at.d};
  return PassResult::kPlaced;
}

// One pass over the words from the first, on the boards as they stand.
PassResult Placer::PlaceLoaded(int budget) {
  for (int w = 1; w <= words_.count; ++w) {
    PassResult result = PlaceWord(w, budget);
    if (result != PassResult::kPlaced) return result;
  }
  return PassResult::kPlaced;
}

PassResult Placer::PlaceAllWords(int budget) {
  LoadBoards(boards_, grid_);
  return PlaceLoaded(budget);
}

PassResult Placer::PlaceWithPasses(int& budget) {
  // The emptied grid's boards are the same at every pass: loaded at the first, kept
  // once a pass has failed and copied at every pass after.
  CellBoards cleared;
  for (bool kept = false;;) {
    ++counters_.passes;
    grid_.Clear();
    observer_.PassBegun();
    if (kept) {
      boards_ = cleared;
    } else {
      LoadBoards(boards_, grid_);
    }
    if (counters_.passes > 1 && !kept) {
      cleared = boards_;
      kept = true;
    }
    PassResult result = PlaceLoaded(budget);
    if (result != PassResult::kFailed) return result;
    if (budget > 1) --budget;
  }
}

}  // namespace model
