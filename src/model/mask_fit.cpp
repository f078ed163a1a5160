// The fit of a word list in a mask: the cells its letters need and the longest run of
// cells a word can read along.
#include "model/mask_fit.h"

#include <algorithm>

#include "model/directions.h"

namespace model {
namespace {

// Whether a word reading along the step may take cell (r, c) of the mask: a cell of
// the mask, and not the last row (column) for a word reading down (to the right).
bool Usable(const CellMask& mask, const Direction& step, int r, int c) {
  return mask.Has(r, c) && !(step.row_step > 0 && r == mask.height() - 1) &&
         !(step.col_step > 0 && c == mask.width() - 1);
}

// The longest run of usable cells along the step.
int LongestAlong(const CellMask& mask, const Direction& step) {
  int longest = 0;
  for (int r = 0; r < mask.height(); ++r) {
    for (int c = 0; c < mask.width(); ++c) {
      if (!Usable(mask, step, r, c) || Usable(mask, step, r - step.row_step, c - step.col_step)) {
        continue;
      }
      int length = 0;
      for (int y = r, x = c; Usable(mask, step, y, x); y += step.row_step, x += step.col_step) {
        ++length;
      }
      longest = std::max(longest, length);
    }
  }
  return longest;
}

}  // namespace

int CellsNeeded(int letters, float average_len) {
  const int largest = kLargestSide * kLargestSide;
  const int limit = LetterLimit(average_len);
  return std::min((letters * largest + limit - 1) / limit, largest);
}

int LongestRun(const CellMask& mask, int directions) {
  int longest = 0;
  for (int d = 1; d <= 8; ++d) {
    if (directions & DirectionBit(d))
      longest = std::max(longest, LongestAlong(mask, kDirections[d]));
  }
  return longest;
}

MaskFit MeasureFit(const CellMask& mask, int letters, float average_len, int longest_word,
                   int directions) {
  return {mask.CellCount(), CellsNeeded(letters, average_len), LongestRun(mask, directions),
          longest_word};
}

int SmallestShapeSide(Shape shape, int letters, float average_len, int longest_word,
                      int directions) {
  for (int side = kSmallestBox; side <= kLargestSide; ++side) {
    const CellMask mask = ShapeMask(shape, side, side);
    if (MeasureFit(mask, letters, average_len, longest_word, directions).Fits()) return side;
  }
  return 0;
}

}  // namespace model
