// The built-in shapes and rectangles: cells at three sizes, the mirror symmetry each
// figure has, the corners the figures curve away from at every size, how close each
// analytic figure's cells come to its area, and the shapes' names.
#include "model/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

using model::CellMask;
using model::Shape;

constexpr Shape kAllShapes[] = {Shape::kCircle,   Shape::kDiamond, Shape::kHeart,   Shape::kStar,
                                Shape::kTriangle, Shape::kHexagon, Shape::kOctagon, Shape::kTree};

// The mask as rows of '#' and '.', for a readable failure.
std::string Picture(const CellMask& mask) {
  std::string text;
  for (int r = 0; r < mask.height(); ++r) {
    for (int c = 0; c < mask.width(); ++c) text += mask.Has(r, c) ? '#' : '.';
    text += '\n';
  }
  return text;
}

bool MirrorsAcross(const CellMask& m) {
  for (int r = 0; r < m.height(); ++r) {
    for (int c = 0; c < m.width(); ++c) {
      if (m.Has(r, c) != m.Has(r, m.width() - 1 - c)) return false;
    }
  }
  return true;
}

bool MirrorsDown(const CellMask& m) {
  for (int r = 0; r < m.height(); ++r) {
    for (int c = 0; c < m.width(); ++c) {
      if (m.Has(r, c) != m.Has(m.height() - 1 - r, c)) return false;
    }
  }
  return true;
}

TEST(Shapes, CellsAndSymmetryAtNineFifteenAndTwentyOne) {
  struct Case {
    Shape shape;
    std::array<int, 3> cells;  // at sides 9, 15 and 21
    bool mirrors_down;         // the figure is symmetric top to bottom too
  };
  for (Case c :
       {Case{Shape::kCircle, {61, 169, 333}, true}, Case{Shape::kDiamond, {41, 113, 221}, true},
        Case{Shape::kHeart, {48, 147, 293}, false}, Case{Shape::kStar, {48, 115, 210}, false},
        Case{Shape::kTriangle, {49, 127, 241}, false}, Case{Shape::kHexagon, {65, 177, 341}, true},
        Case{Shape::kOctagon, {69, 185, 357}, true}, Case{Shape::kTree, {49, 101, 203}, false}}) {
    for (int i = 0; i < 3; ++i) {
      const int side = 9 + 6 * i;
      const CellMask mask = model::ShapeMask(c.shape, side, side);
      const std::string name(model::ShapeName(c.shape));
      EXPECT_EQ(mask.width(), side);
      EXPECT_EQ(mask.height(), side);
      EXPECT_EQ(mask.CellCount(), c.cells[i]) << name << " " << side << "\n" << Picture(mask);
      EXPECT_TRUE(MirrorsAcross(mask)) << name << " " << side << "\n" << Picture(mask);
      EXPECT_EQ(MirrorsDown(mask), c.mirrors_down) << name << " " << side << "\n" << Picture(mask);
    }
  }
}

TEST(Shapes, RectanglesTakeEveryCell) {
  for (auto [w, h] : {std::pair{3, 3}, std::pair{21, 13}, std::pair{3, 21}}) {
    const CellMask mask = model::RectangleMask(w, h);
    EXPECT_EQ(mask.width(), w);
    EXPECT_EQ(mask.height(), h);
    EXPECT_EQ(mask.CellCount(), w * h);
    EXPECT_FALSE(mask.Has(-1, 0));
    EXPECT_FALSE(mask.Has(0, w));
    EXPECT_FALSE(mask.Has(h, 0));
  }
}

// Every width and height from 5 to 21: the corners lie outside every figure but the
// triangle, and each keeps both halves alike in a box of any proportion; in a square
// box every figure reaches all four sides. Boxes of 3 and 4 still get a shape.
TEST(Shapes, CornersOutsideAndSidesReachedAtEverySize) {
  for (Shape shape : kAllShapes) {
    for (int w = model::kSmallestBox; w <= model::kLargestSide; ++w) {
      for (int h = model::kSmallestBox; h <= model::kLargestSide; ++h) {
        const CellMask m = model::ShapeMask(shape, w, h);
        const std::string what = std::string(model::ShapeName(shape)) + " " + std::to_string(w) +
                                 "x" + std::to_string(h) + "\n" + Picture(m);
        EXPECT_TRUE(MirrorsAcross(m)) << what;
        EXPECT_GT(m.CellCount(), 0) << what;
        if (std::min(w, h) < 5) continue;
        if (shape != Shape::kTriangle) {
          EXPECT_FALSE(m.Has(0, 0) || m.Has(0, w - 1) || m.Has(h - 1, 0) || m.Has(h - 1, w - 1))
              << what;
        }
        if (w != h) continue;
        bool top = false, bottom = false, left = false, right = false;
        for (int i = 0; i < w; ++i) {
          top |= m.Has(0, i);
          bottom |= m.Has(h - 1, i);
          left |= m.Has(i, 0);
          right |= m.Has(i, w - 1);
        }
        EXPECT_TRUE(top && bottom && left && right) << what;
      }
    }
  }
  // The triangle stands on its base: its bottom corners are cells, its top ones not.
  const CellMask triangle = model::ShapeMask(Shape::kTriangle, 15, 15);
  EXPECT_TRUE(triangle.Has(14, 0) && triangle.Has(14, 14));
  EXPECT_FALSE(triangle.Has(0, 0) || triangle.Has(0, 14));
}

// The figures with an area in closed form take about their share of their own box
// at side 21: a quarter cell inside the grid for the round ones, a quarter cell past
// it for the diamond and the hexagon (whose points the grid then cuts).
TEST(Shapes, AnalyticFiguresTakeTheirShareOfTheirBox) {
  struct Case {
    Shape shape;
    double share;  // of the figure's box
    double side;   // of the figure's box, in cells
  };
  const double octagon = 1 - (2 - std::numbers::sqrt2) * (2 - std::numbers::sqrt2) / 2;
  for (Case c :
       {Case{Shape::kCircle, std::numbers::pi / 4, 20.5}, Case{Shape::kOctagon, octagon, 20.5},
        Case{Shape::kDiamond, 0.5, 21.5}, Case{Shape::kHexagon, 0.75, 21.5}}) {
    const double area = c.share * c.side * c.side;
    EXPECT_NEAR(model::ShapeMask(c.shape, 21, 21).CellCount(), area, 0.05 * area)
        << model::ShapeName(c.shape);
  }
}

// A wide box stretches the figure: the circle becomes an ellipse as wide as the box.
TEST(Shapes, AWideBoxStretchesTheFigure) {
  const CellMask ellipse = model::ShapeMask(Shape::kCircle, 21, 9);
  EXPECT_TRUE(ellipse.Has(4, 0) && ellipse.Has(4, 20) && ellipse.Has(0, 10) && ellipse.Has(8, 10));
  EXPECT_TRUE(MirrorsDown(ellipse));
  EXPECT_NEAR(ellipse.CellCount(), std::numbers::pi / 4 * 20.5 * 8.5, 8);
}

TEST(Shapes, NamesInEitherCaseAndTheList) {
  for (Shape shape : kAllShapes) {
    std::string name(model::ShapeName(shape));
    EXPECT_EQ(model::ShapeNamed(name), shape);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    EXPECT_EQ(model::ShapeNamed(name), shape);
  }
  EXPECT_EQ(model::ShapeNamed("HEART"), Shape::kHeart);
  for (const char* other : {"", "square", "hearts", " star"}) {
    EXPECT_EQ(model::ShapeNamed(other), std::nullopt) << other;
  }
  EXPECT_EQ(model::ShapeNames(), "circle, diamond, heart, star, triangle, hexagon, octagon, tree");
}

}  // namespace
