// The outline a puzzle's grid takes: the square of its side (the default), a fixed
// rectangle, a built-in shape drawn in the side's square or in the rectangle, or a
// picture's cells. The outline gives the grid's cell mask at a side, the smallest
// side at which a list fits it, and why a list can never fit.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/mask_fit.h"
#include "model/rules.h"
#include "model/shapes.h"

namespace model {

// A picture's cells at a side (3..21): a text picture ignores it, a PNG scales to it.
using PictureCells = std::function<CellMask(int side)>;

struct GridOutline {
  int width = 0;               // 0 for the side, else 3..21
  int height = 0;              // 0 for the side, else 3..21
  std::optional<Shape> shape;  // a built-in figure in the box, or none
  PictureCells picture;        // a picture's cells, or empty
  // Whether the grid is the plain square of its side, as without any of these.
  bool IsSquare() const { return width == 0 && height == 0 && !shape && !picture; }
  // Whether the grid's size follows the side (not a fixed rectangle or a text picture).
  bool FollowsSide() const { return !(width != 0 && height != 0 && !picture); }
};

// The grid's cells at side (3..21).
CellMask OutlineMask(const GridOutline& outline, int side);

// What a list needs of a grid: its letters, average length, longest word and rules.
struct ListNeeds {
  int letters = 0;        // letters of the selected words
  float average_len = 0;  // their average length
  int longest_word = 0;   // letters of the longest
  PuzzleRules rules;      // directions and crossings
};

// The outline's mask at side measured against the list.
MaskFit OutlineFit(const GridOutline& outline, int side, const ListNeeds& needs);

// The smallest side (3..21) at which the outline holds the list, 0 when none does.
int SmallestOutlineSide(const GridOutline& outline, const ListNeeds& needs);

// Why the list can never be placed in any grid of the mask's cells, or "" when it
// may be: without crossings, more letters than cells ("14 letters without crossings
// need 14 cells; the grid has 9").
std::string Impossibility(const MaskFit& fit, const PuzzleRules& rules, int letters);

// The message of a mask too small for the list (fit.Fits() false), at most 80
// characters: "the grid has 37 cells and the words' 60 letters need 120", or the
// longest word against the longest line of cells.
std::string TooSmallMessage(const MaskFit& fit, int letters);

// Why the list can never be built in the outline at side, or "": another outline
// than the square too small for it, or letters without crossings past its cells.
std::string UnfitReason(const GridOutline& outline, int side, const ListNeeds& needs);

}  // namespace model
