// The grid's outline as cells, and a list measured against it.
#include "model/grid_outline.h"

#include <algorithm>

namespace model {

CellMask OutlineMask(const GridOutline& outline, int side) {
  if (outline.picture) return outline.picture(side);
  const int width = outline.width != 0 ? outline.width : side;
  const int height = outline.height != 0 ? outline.height : side;
  return outline.shape ? ShapeMask(*outline.shape, width, height) : RectangleMask(width, height);
}

MaskFit OutlineFit(const GridOutline& outline, int side, const ListNeeds& needs) {
  return MeasureFit(OutlineMask(outline, side), needs.letters, needs.average_len,
                    needs.longest_word, needs.rules.directions);
}

int SmallestOutlineSide(const GridOutline& outline, const ListNeeds& needs) {
  for (int side = kSmallestBox; side <= kLargestSide; ++side) {
    const MaskFit fit = OutlineFit(outline, side, needs);
    if (fit.Fits() && Impossibility(fit, needs.rules, needs.letters).empty()) return side;
    if (!outline.FollowsSide()) break;
  }
  return 0;
}

std::string Impossibility(const MaskFit& fit, const PuzzleRules& rules, int letters) {
  if (rules.no_crossings != 0 && letters > fit.cells) {
    return std::to_string(letters) + " letters without crossings need " + std::to_string(letters) +
           " cells; the grid has " + std::to_string(fit.cells);
  }
  return "";
}

std::string TooSmallMessage(const MaskFit& fit, int letters) {
  if (fit.cells < fit.cells_needed) {
    return "the grid has " + std::to_string(fit.cells) + " cells and the words' " +
           std::to_string(letters) + " letters need " + std::to_string(fit.cells_needed);
  }
  return "the longest word has " + std::to_string(fit.longest_word) +
         " letters; the grid's longest line of cells holds " + std::to_string(fit.longest_run);
}

std::string UnfitReason(const GridOutline& outline, int side, const ListNeeds& needs) {
  const MaskFit fit = OutlineFit(outline, side, needs);
  if (!outline.IsSquare() && !fit.Fits()) return TooSmallMessage(fit, needs.letters);
  return Impossibility(fit, needs.rules, needs.letters);
}

}  // namespace model
