// The scan's masks. A start column c fits along a code when, for every letter k, the
// cell k steps on is open to that letter: the open cells of the letter's row, shifted
// by k column steps so that bit c lines up, ANDed over the letters.
#include "model/board_scan.h"

#include <algorithm>
#include <bit>

#include "model/directions.h"
#include "model/letter_table.h"
#include "model/placement.h"

namespace model {
namespace {

// The mask of column offsets low to high (none when low > high).
std::uint32_t ColumnRange(int low, int high) {
  if (low > high) return 0;
  return ((std::uint32_t{1} << (high - low + 1)) - 1) << low;
}

// The open cells of row r for letter k of a word, lined up on its start columns; with
// empty_only, the empty cells alone.
std::uint32_t LinedUp(const CellBoards& boards, int code, int r, int k, int col_step,
                      bool empty_only) {
  std::uint32_t open = empty_only ? boards.empty[r] : OpenCells(boards, code, r);
  if (col_step > 0) return open >> k;
  if (col_step < 0) return open << k;
  return open;
}

}  // namespace

void LoadBoards(CellBoards& boards, const Grid& grid) {
  boards.empty = {};
  const int extra = ExtraLettersInUse();
  const int in_use = extra == 0 ? kLetterCount : BoardOf(kFirstExtraLetter) + extra;
  std::fill(boards.letter.begin(), boards.letter.begin() + in_use,
            std::array<std::uint32_t, Grid::kMaxSide>{});
  for (int r = 0; r < grid.height(); ++r) {
    for (int c = 0; c < grid.width(); ++c) {
      Letter cell = grid.at(r, c);
      // A cell outside the puzzle, or holding neither a letter nor the empty mark,
      // blocks every word.
      if (!grid.InPuzzle(r, c)) continue;
      if (cell == kEmptyLetter) {
        boards.empty[r] |= std::uint32_t{1} << c;
      } else if (IsLetter(cell)) {
        PutLetter(boards, r, c, cell);
      }
    }
  }
}

ScanBounds MakeScanBounds(int len, int n, const PuzzleRules& rules) {
  ScanBounds bounds{};
  bounds.empty_only = rules.no_crossings != 0;
  for (int d = 1; d <= 8; ++d) {
    if (!(rules.directions & DirectionBit(d))) continue;
    StartRange range = StartRangeOf(d, len, n);
    // The scan restarts at code 1 in a new column but jumps over 2 and 3 below len.
    if (d == 2 || d == 3) range.low_col = len;
    bounds.low_row[d] = range.low_row;
    bounds.high_row[d] = range.high_row;
    bounds.columns[d] = ColumnRange(range.low_col, range.high_col);
    bounds.per_row[d] = std::popcount(bounds.columns[d]);
  }
  return bounds;
}

RowScan ScanRow(const CellBoards& boards, const ScanBounds& bounds, const int* letters, int len,
                int r) {
  std::array<std::uint32_t, 9> fits{};
  std::uint32_t any = 0;
  int in_rows = 0;  // codes whose start rows hold r, one bit each
  for (int d = 1; d <= 8; ++d) {
    if (r < bounds.low_row[d] || r > bounds.high_row[d] || bounds.columns[d] == 0) continue;
    in_rows |= 1 << d;
    const Direction& step = kDirections[d];
    std::uint32_t fit = bounds.columns[d];
    // Four letters at a time between the tests for an empty mask: a test after each
    // letter would mispredict at every direction.
    for (int k = 0; k < len && fit != 0;) {
      for (int stop = std::min(k + 4, len); k < stop; ++k) {
        fit &=
            LinedUp(boards, letters[k], r + k * step.row_step, k, step.col_step, bounds.empty_only);
      }
    }
    fits[d] = fit;
    any |= fit;
  }

  RowScan scan{0, 0, 0};
  if (any == 0) {
    for (int d = 1; d <= 8; ++d) {
      if (in_rows & (1 << d)) scan.offered += bounds.per_row[d];
    }
    return scan;
  }
  scan.column = std::countr_zero(any);
  const std::uint32_t bit = std::uint32_t{1} << scan.column;
  for (int d = 1; d <= 8; ++d) {
    if (!(in_rows & (1 << d))) continue;
    scan.offered += std::popcount(bounds.columns[d] & (bit - 1));
    if (scan.code == 0 && (bounds.columns[d] & bit)) {
      ++scan.offered;
      if (fits[d] & bit) scan.code = d;
    }
  }
  return scan;
}

}  // namespace model
