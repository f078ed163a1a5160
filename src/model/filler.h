// Grid completion: filler letters in every empty puzzle cell, each marked as filler.
#pragma once

#include <string_view>

#include "console/random.h"
#include "model/grid.h"
#include "model/letters.h"

namespace model {

// Told of each cell the completion fills, in the order filled.
class FillObserver {
 public:
  virtual ~FillObserver() = default;
  virtual void CellFilled(int r, int c) = 0;
};

// A filler letter from the generator: A and Z half as often as the others.
Letter FillerLetter(console::RandomSource& random);

// Fills the empty puzzle cells, row by row from the top left, with random letters (A
// and Z half as often as the others) and marks them as filler. The first empty cells
// take message's letters in turn (as many as there are cells for them) and draw
// nothing from the generator.
void CompleteGrid(Grid& grid, console::RandomSource& random, std::string_view message = {},
                  FillObserver* observer = nullptr);

}  // namespace model
