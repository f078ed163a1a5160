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

// The set bits of a mask, summed bit-parallel: std::popcount would need an instruction
// outside the baseline x86-64 set, and without it calls the compiler's library.
int CountBits(std::uint32_t x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0f0f0f0fu;
  return static_cast<int>((x * 0x01010101u) >> 24);
}

}  // namespace

void LoadBoards(CellBoards& boards, const Grid& grid) {
  boards.empty = {};
  const int extra = ExtraLettersInUse();
  const int in_use = extra == 0 ? kLetterCount : BoardOf(kFirstExtraLetter) + extra;
  std::fill(boards.letter.begin(), boards.letter.begin() + in_use, CellBoards::Rows{});
  for (int r = 0; r < grid.height(); ++r) {
    for (int c = 0; c < grid.width(); ++c) {
      Letter cell = grid.at(r, c);
      // A cell outside the puzzle, or holding neither a letter nor the empty mark,
      // blocks every word.
      if (!grid.InPuzzle(r, c)) continue;
      if (cell == kEmptyLetter) {
        boards.empty[CellBoards::kPad + r] |= std::uint32_t{1} << c;
      } else if (IsLetter(cell)) {
        PutLetter(boards, r, c, cell);
      }
    }
  }
}

void OpenForWord(const CellBoards& boards, const int* letters, int len, bool empty_only,
                 WordOpen& open) {
  static constexpr CellBoards::Rows kNone{};
  open.empty = boards.empty.data() + CellBoards::kPad;
  for (int k = 0; k < len; ++k) {
    const CellBoards::Rows& holding = empty_only ? kNone : boards.letter[BoardOf(letters[k])];
    open.holding[k] = holding.data() + CellBoards::kPad;
  }
}

ScanBounds MakeScanBounds(int len, int width, int height, const PuzzleRules& rules) {
  ScanBounds bounds{};
  bounds.empty_only = rules.no_crossings != 0;
  for (int d = 1; d <= 8; ++d) {
    if (!(rules.directions & DirectionBit(d))) continue;
    StartRange range = StartRangeOf(d, len, width, height, rules.balanced != 0);
    // The scan restarts at code 1 in a new column but jumps over 2 and 3 below len.
    if (d == 2 || d == 3) range.low_col = len;
    bounds.low_row[d] = range.low_row;
    bounds.high_row[d] = range.high_row;
    bounds.columns[d] = ColumnRange(range.low_col, range.high_col);
    bounds.per_row[d] = CountBits(bounds.columns[d]);
    for (int r = std::max(range.low_row, 0); r <= std::min(range.high_row, Grid::kMaxSide - 1);
         ++r) {
      bounds.row_columns[r][d] = bounds.columns[d];
      bounds.row_offered[r] += bounds.per_row[d];
    }
  }
  return bounds;
}

// A line from column c along the code's column step reaches column c + k x step at
// letter k: the row it lies on there, shifted back by k x step, has bit c set.
void FindWholeLines(const Grid& grid, int len, WholeLines& lines) {
  lines = {};
  const int width = grid.width();
  const int height = grid.height();
  const std::uint32_t whole = (std::uint32_t{1} << width) - 1;
  for (int d = 1; d <= 8; ++d) {
    const Direction& step = kDirections[d];
    for (int r = 0; r < height; ++r) {
      std::uint32_t starts = whole;
      for (int k = 0; k < len && starts != 0; ++k) {
        const int row = r + k * step.row_step;
        const std::uint32_t cells = row >= 0 && row < height ? grid.PuzzleRow(row) : 0;
        starts &= step.col_step > 0 ? cells >> k : step.col_step < 0 ? cells << k : cells;
      }
      lines[r][d] = starts & whole;
    }
  }
}

void KeepWholeLines(ScanBounds& bounds, const WholeLines& lines) {
  for (int r = 0; r < Grid::kMaxSide; ++r) {
    for (int d = 1; d <= 8; ++d) bounds.row_columns[r][d] &= lines[r][d];
  }
}

RowScan ScanRow(const WordOpen& open, const ScanBounds& bounds, int len, int r) {
  // The start columns of each code still fitting after the letters so far: 0 for a
  // code whose start rows leave out r.
  const std::array<std::uint32_t, 9>& columns = bounds.row_columns[r];
  // Locals, not an array: the OR of eight stored words read back as one vector would
  // wait for the stores at every test.
  std::uint32_t up_left = columns[1], left = columns[2], down_left = columns[3];
  std::uint32_t up = columns[4], down = columns[5];
  std::uint32_t up_right = columns[6], right = columns[7], down_right = columns[8];
  std::uint32_t any = (up_left | left | down_left) | (up | down) | (up_right | right | down_right);
  // Each mask follows its code's line: after letter k it holds the cells letter k
  // lies on, one column further left or right at each letter (the start's bounds keep
  // every bit inside the row), and shifts back to the start columns at the end. Letter
  // k lies k rows up, on row r or k rows down: three rows read serve the eight codes.
  // Four letters at a time between the tests for an empty mask: a test after each
  // letter would mispredict.
  const std::uint32_t first = open.empty[r] | open.holding[0][r];
  up_left &= first;
  left &= first;
  down_left &= first;
  up &= first;
  down &= first;
  up_right &= first;
  right &= first;
  down_right &= first;
  any = (up_left | left | down_left) | (up | down) | (up_right | right | down_right);
  for (int k = 1; k < len && any != 0;) {
    for (int stop = std::min(k + 4, len); k < stop; ++k) {
      const std::uint32_t* holding = open.holding[k];
      const std::uint32_t above = open.empty[r - k] | holding[r - k];
      const std::uint32_t level = open.empty[r] | holding[r];
      const std::uint32_t below = open.empty[r + k] | holding[r + k];
      up_left = (up_left >> 1) & above;
      left = (left >> 1) & level;
      down_left = (down_left >> 1) & below;
      up &= above;
      down &= below;
      up_right = (up_right << 1) & above;
      right = (right << 1) & level;
      down_right = (down_right << 1) & below;
    }
    any = (up_left | left | down_left) | (up | down) | (up_right | right | down_right);
  }
  const int back = len - 1;
  up_left <<= back;
  left <<= back;
  down_left <<= back;
  up_right >>= back;
  right >>= back;
  down_right >>= back;
  any = (up_left | left | down_left) | (up | down) | (up_right | right | down_right);
  const std::array<std::uint32_t, 9> fits = {0,    up_left,  left,  down_left, up,
                                             down, up_right, right, down_right};

  RowScan scan{0, 0, bounds.row_offered[r]};
  if (any == 0) return scan;
  scan.offered = 0;
  scan.column = std::countr_zero(any);
  const std::uint32_t bit = std::uint32_t{1} << scan.column;
  // Every offered candidate before the fit counts, fit-tested or not.
  for (int d = 1; d <= 8; ++d) {
    const std::uint32_t offered =
        r >= bounds.low_row[d] && r <= bounds.high_row[d] ? bounds.columns[d] : 0;
    if (offered == 0) continue;
    scan.offered += CountBits(offered & (bit - 1));
    if (scan.code == 0 && (offered & bit)) {
      ++scan.offered;
      if (fits[d] & bit) scan.code = d;
    }
  }
  return scan;
}

}  // namespace model
