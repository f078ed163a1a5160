// Cell masks and the built-in shapes. A mask says which cells of a width x height
// box belong to the puzzle; a shape is a figure (an ellipse, polygons, a parametric
// heart) rasterised into a mask at any size: a cell belongs when its centre lies
// inside the figure. Round figures stop a quarter cell inside the box, pointed ones
// reach past it, so that in a box of 5 to 21 cells a side every figure but the
// triangle leaves the box's corners out, and in a square each reaches all four sides.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/sizes.h"

namespace model {

// Which cells of a width x height box belong to the puzzle. The cells are stored
// row-major with a stride of kLargestSide, as the grid stores its own.
class CellMask {
 public:
  // A mask of no cells and no size.
  CellMask() = default;
  // A width x height mask (each 1..kLargestSide) with no cell in it.
  CellMask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Whether cell (r, c) belongs; false for any cell outside the box.
  bool Has(int r, int c) const {
    return r >= 0 && r < height_ && c >= 0 && c < width_ && cells_[Index(r, c)];
  }
  void Set(int r, int c, bool in) { cells_[Index(r, c)] = in; }

  // How many cells belong.
  int CellCount() const;

  bool operator==(const CellMask&) const = default;

 private:
  static int Index(int r, int c) { return r * kLargestSide + c; }

  int width_ = 0;                                          // 0..kLargestSide
  int height_ = 0;                                         // 0..kLargestSide
  std::array<bool, kLargestSide * kLargestSide> cells_{};  // row-major, stride kLargestSide
};

// The built-in shapes, in the order the list of their names gives them.
enum class Shape { kCircle, kDiamond, kHeart, kStar, kTriangle, kHexagon, kOctagon, kTree };

// The smallest width and height of a rectangle or a shape's box.
constexpr int kSmallestBox = 3;

// Every cell of a width x height rectangle (each kSmallestBox..kLargestSide).
CellMask RectangleMask(int width, int height);

// The shape rasterised in a width x height box (each kSmallestBox..kLargestSide).
CellMask ShapeMask(Shape shape, int width, int height);

// The shape a name gives, in either case ("heart", "Star"); none for another name.
std::optional<Shape> ShapeNamed(std::string_view name);

// The shape's own name, lower case.
std::string_view ShapeName(Shape shape);

// Every shape's name for a message: "circle, diamond, ..., tree".
std::string ShapeNames();

}  // namespace model
