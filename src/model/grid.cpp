// The grid's construction, clearing and count of empty cells.
#include "model/grid.h"

namespace model {

Grid::Grid(int width, int height) : width_(width), height_(height) {
  for (int r = 0; r < height_; ++r) {
    for (int c = 0; c < width_; ++c) SetInPuzzle(r, c, true);
  }
  Clear();
}

void Grid::Clear() {
  for (int r = 0; r < height_; ++r) {
    for (int c = 0; c < width_; ++c) {
      if (InPuzzle(r, c)) at(r, c) = kEmptyLetter;
      SetFiller(r, c, false);
    }
  }
}

int Grid::EmptyCount() const {
  int empty = 0;
  for (int r = 0; r < height_; ++r) {
    for (int c = 0; c < width_; ++c) empty += InPuzzle(r, c) && at(r, c) == kEmptyLetter;
  }
  return empty;
}

}  // namespace model
