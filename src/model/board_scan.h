// The systematic scan on bit masks: a grid as one mask per row of empty
// cells and one per row and letter of the cells holding that letter, so that one row
// of start cells is fit-tested for a direction code with a load, a shift and an AND per
// letter instead of a walk per candidate.
#pragma once

#include <array>
#include <cstdint>

#include "model/grid.h"
#include "model/letters.h"
#include "model/rules.h"
#include "model/sizes.h"
#include "model/words.h"

namespace model {

// A row of cells of the largest grid fits in one 32-bit mask.
static_assert(Grid::kMaxSide <= 32);

// The grid as masks over the column offsets of each row offset (bit c is column c),
// row r at index kPad + r: the rows a word's line could reach outside the grid, up to
// kPad on either side, hold no open cell, so the scan reads them without a test. Only
// puzzle cells are empty or hold a letter, so every letter's open cells are already
// ANDed with the shape's row mask.
struct CellBoards {
  static constexpr int kPad = kLongestWord;
  static constexpr int kRows = Grid::kMaxSide + 2 * kPad;
  using Rows = std::array<std::uint32_t, kRows>;
  Rows empty;                                   // the empty cells
  std::array<Rows, 256 - kFirstLetter> letter;  // the cells holding each letter, by BoardOf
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
  boards.empty[CellBoards::kPad + r] &= ~bit;
  boards.letter[BoardOf(code)][CellBoards::kPad + r] |= bit;
}

// The cells of row offset r a letter of code may lie on: empty, or holding that
// letter already.
inline std::uint32_t OpenCells(const CellBoards& boards, int code, int r) {
  return boards.empty[CellBoards::kPad + r] | boards.letter[BoardOf(code)][CellBoards::kPad + r];
}

// One word's letters as the scan reads them, made once before its scan: the empty
// cells' rows and, for each letter, the rows of the cells holding it (without
// crossings, rows that hold nothing), so a letter's open cells in a row are two loads
// and an OR.
struct WordOpen {
  const std::uint32_t* empty;                              // boards.empty, row by row
  std::array<const std::uint32_t*, kLongestWord> holding;  // letter k's rows of cells
};
void OpenForWord(const CellBoards& boards, const int* letters, int len, bool empty_only,
                 WordOpen& open);

// What the scan offers a word of one length in a grid of one size under the rules:
// for each direction code of their set the start rows (low_row to high_row) and start
// columns (a mask) that pass the bounds test, less the codes 2 and 3 at column
// len - 1, which the scan jumps over. A code whose column mask is empty (every code
// outside the set) is neither offered nor counted. Without crossings only the empty
// cells are open. Per start row, the same made ready for the scan of that row: the
// columns it fit-tests, in a grid with holes only those whose line lies wholly on
// puzzle cells (a line crossing a hole never fits, so the first fit stays the same).
struct ScanBounds {
  using RowCodes = std::array<std::array<std::uint32_t, 9>, Grid::kMaxSide>;
  std::array<std::uint32_t, 9> columns;  // start columns per code 1..8
  std::array<int, 9> low_row;            // first start row per code
  std::array<int, 9> high_row;           // last start row per code
  std::array<int, 9> per_row;            // candidates per start row within the rows
  bool empty_only;                       // a letter may lie on empty cells only
  // Per start row r: columns of each code whose start rows hold r, 0 for the others;
  // with holes, of those only the columns whose lines lie wholly on puzzle cells.
  RowCodes row_columns;
  std::array<int, Grid::kMaxSide> row_offered;  // per start row: candidates of the whole row
};
ScanBounds MakeScanBounds(int len, int width, int height, const PuzzleRules& rules);
// The same in a square grid of side n.
inline ScanBounds MakeScanBounds(int len, int n, const PuzzleRules& rules) {
  return MakeScanBounds(len, n, n, rules);
}

// Per start row and code 1..8, the start columns from which a line of len cells lies
// wholly on the grid's puzzle cells (code 0 holds nothing).
using WholeLines = ScanBounds::RowCodes;
void FindWholeLines(const Grid& grid, int len, WholeLines& lines);
// Fit-tests only the offered columns whose lines lie wholly on puzzle cells.
void KeepWholeLines(ScanBounds& bounds, const WholeLines& lines);

// One start row of the scan: the first fitting candidate in scan order (columns from
// the left, codes ascending in each), and how many candidates the scan offers in the
// row up to and including it, or in the whole row when none fits (code 0).
struct RowScan {
  int column;
  int code;
  int offered;
};
RowScan ScanRow(const WordOpen& open, const ScanBounds& bounds, int len, int r);

}  // namespace model
