// The grid's construction, clearing and counts of empty cells and holes.
#include "model/grid.h"

#include <algorithm>

namespace model {

Grid::Grid(int width, int height) { Reset(width, height); }

void Grid::Reset(int width, int height) {
  width_ = width;
  height_ = height;
  const std::uint32_t row = (std::uint32_t{1} << width) - 1;
  for (int r = 0; r < kMaxSide; ++r) in_puzzle_[r] = r < height ? row : 0;
  Clear();
}

// A row wholly in the puzzle is emptied at one stroke, a row with holes cell by cell
// without a branch (a hole takes its mark again).
void Grid::Clear() {
  filler_ = {};
  const std::uint32_t whole = (std::uint32_t{1} << width_) - 1;
  for (int r = 0; r < height_; ++r) {
    const std::uint32_t row = in_puzzle_[r];
    Letter* cells = &cells_[Index(r, 0)];
    if (row == whole) {
      std::fill_n(cells, width_, kEmptyLetter);
      continue;
    }
    for (int c = 0; c < width_; ++c) cells[c] = (row >> c) & 1u ? kEmptyLetter : kNoCell;
  }
}

int Grid::EmptyCount() const {
  int empty = 0;
  for (int r = 0; r < height_; ++r) {
    for (int c = 0; c < width_; ++c) empty += InPuzzle(r, c) && at(r, c) == kEmptyLetter;
  }
  return empty;
}

int Grid::HoleCount() const {
  int holes = 0;
  for (int r = 0; r < height_; ++r) {
    for (int c = 0; c < width_; ++c) holes += !InPuzzle(r, c);
  }
  return holes;
}

}  // namespace model
