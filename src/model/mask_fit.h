// Whether a word list fits a mask. The letter limit, made for the largest grid,
// applies to a mask in proportion to its cells, and the longest word needs a straight
// run of cells in a direction of the set, bounded as the placement bounds a word in
// its grid: one reading downwards or to the right never takes the last row or column.
#pragma once

#include "model/shapes.h"

namespace model {

// A list measured against a mask.
struct MaskFit {
  int cells = 0;         // cells of the mask, 0..441
  int cells_needed = 0;  // cells the list's letters need, 0..441
  int longest_run = 0;   // letters of the longest word the mask can hold, 0..21
  int longest_word = 0;  // letters of the list's longest word
  bool Fits() const { return cells >= cells_needed && longest_run >= longest_word; }
};

// The fewest cells that take a list of this many letters and this average length at
// the density its letter limit allows the whole largest grid; a list past its limit
// (the last word added may take it there) needs the whole largest grid.
int CellsNeeded(int letters, float average_len);

// The longest word that lies on cells of the mask in some direction of the set (bit d
// for code d, 1..8), as the placement bounds words.
int LongestRun(const CellMask& mask, int directions);

// The list (its letters, average length and longest word) against the mask, in the
// directions of the set.
MaskFit MeasureFit(const CellMask& mask, int letters, float average_len, int longest_word,
                   int directions);

// The smallest side (3..21) at which the shape in a square holds the list, 0 when
// none does. A larger side may hold a cell fewer than the one before it.
int SmallestShapeSide(Shape shape, int letters, float average_len, int longest_word,
                      int directions);

}  // namespace model
