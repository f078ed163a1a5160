// The systematic scan on bit masks: a grid as one mask per row of empty
// cells and one per row and letter of the cells holding that letter, so that one row
// of start cells is fit-tested for a direction code with a few shifts and ANDs per
// letter instead of a walk per candidate.
#pragma once

#include <array>
#include <cstdint>

#include "model/grid.h"
#include "model/letters.h"
#include "model/rules.h"
#include "model/sizes.h"

namespace model {

// A row of cells of the largest grid fits in one 32-bit mask.
static_assert(Grid::kMaxSide <= 32);

// The grid as masks over the column offsets of each row offset (bit c is column c).
struct CellBoards {
  std::array<std::uint32_t, Grid::kMaxSide> empty;  // the empty cells
  std::array<std::array<std::uint32_t, Grid::kMaxSide>, 256 - kFirstLetter> letter;  // by BoardOf
};

// The boards of a grid; only the boards of letters in use are cleared first.
void LoadBoards(CellBoards& boards, const Grid& grid);

// The board of a letter code (A to Z, or beyond): its distance from A, as cheap as
// the scan's inner loop needs; the codes between Z and the first beyond it have
// boards no letter uses.
inline int BoardOf(int code) { return code - kFirstLetter; }

// Records that the cell at row offset r, column offset c now holds letter code.
inline void PutLetter(CellBoards& boards, int r, int c, int code) {
  const std::uint32_t bit = std::uint32_t{1} << c;
  boards.empty[r] &= ~bit;
  boards.letter[BoardOf(code)][r] |= bit;
}

// The cells of row offset r a letter of code may lie on: empty, or holding that
// letter already.
inline std::uint32_t OpenCells(const CellBoards& boards, int code, int r) {
  return boards.empty[r] | boards.letter[BoardOf(code)][r];
}

// What the scan offers a word of one length in a grid of one side under the rules:
// for each direction code of their set the start rows (low_row to high_row) and start
// columns (a mask) that pass the bounds test, less the codes 2 and 3 at column
// len - 1, which the scan jumps over. A code whose column mask is empty (every code
// outside the set) is neither offered nor counted. Without crossings only the empty
// cells are open.
struct ScanBounds {
  std::array<std::uint32_t, 9> columns;  // start columns per code 1..8
  std::array<int, 9> low_row;            // first start row per code
  std::array<int, 9> high_row;           // last start row per code
  std::array<int, 9> per_row;            // candidates per start row within the rows
  bool empty_only;                       // a letter may lie on empty cells only
};
ScanBounds MakeScanBounds(int len, int n, const PuzzleRules& rules);

// One start row of the scan: the first fitting candidate in scan order (columns from
// the left, codes ascending in each), and how many candidates the scan offers in the
// row up to and including it, or in the whole row when none fits (code 0).
struct RowScan {
  int column;
  int code;
  int offered;
};
RowScan ScanRow(const CellBoards& boards, const ScanBounds& bounds, const int* letters, int len,
                int r);

}  // namespace model
