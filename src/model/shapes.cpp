// The built-in shapes as geometry: each figure is a test of a point of its own box,
// scaled to [-1, 1] across and down (y grows downwards), asked at every cell's centre.
// Every figure is mirror-symmetric left to right, so it is only ever asked about the
// right half (x >= 0) and the two halves of a mask agree exactly; the circle, the
// diamond, the hexagon and the octagon are asked about |y| too.
#include "model/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "terminal/text.h"

namespace model {
namespace {

struct Point {
  float x;  // across, -1..1
  float y;  // down, -1..1
};
using Polygon = std::vector<Point>;

// Whether the point lies inside the polygon, by the crossings of a ray to the right.
bool InsidePolygon(const Polygon& polygon, Point p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i];
    const Point b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

// The polygon stretched so that its extent is exactly [-1, 1] both ways.
Polygon FillBox(Polygon polygon) {
  Point low = polygon.front();
  Point high = polygon.front();
  for (Point p : polygon) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  for (Point& p : polygon) {
    p = {2 * (p.x - low.x) / (high.x - low.x) - 1, 2 * (p.y - low.y) / (high.y - low.y) - 1};
  }
  return polygon;
}

// A five-pointed star, one point up; the inner corners lie at half the outer radius,
// a plumper star than the drawn one so that its arms hold words.
const Polygon& StarOutline() {
  static const Polygon outline = [] {
    Polygon star;
    for (int k = 0; k < 10; ++k) {
      const float radius = k % 2 == 0 ? 1.0f : 0.5f;
      const float angle = std::numbers::pi_v<float> * (-0.5f + 0.2f * static_cast<float>(k));
      star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return FillBox(star);
  }();
  return outline;
}

// The heart curve x = 16 sin^3 t, y = 13 cos t - 5 cos 2t - 2 cos 3t - cos 4t (y up),
// followed round in 360 steps. Its point reaches past the bottom by 15 % of the box,
// so the box cuts it blunt enough to leave a cell in the last row.
const Polygon& HeartOutline() {
  static const Polygon outline = [] {
    Polygon heart;
    for (int k = 0; k < 360; ++k) {
      const float t = std::numbers::pi_v<float> * static_cast<float>(k) / 180.0f;
      const float s = std::sin(t);
      heart.push_back({16 * s * s * s, -(13 * std::cos(t) - 5 * std::cos(2 * t) -
                                         2 * std::cos(3 * t) - std::cos(4 * t))});
    }
    heart = FillBox(heart);
    for (Point& p : heart) p.y = -1 + (p.y + 1) * 1.15f;
    return heart;
  }();
  return outline;
}

// Whether the point lies in the triangle with its apex at (0, top) and its base of
// half-width half at y = bottom.
bool InTier(Point p, float top, float bottom, float half) {
  return p.y >= top && p.y <= bottom && p.x <= half * (p.y - top) / (bottom - top);
}

// Whether the point (x >= 0) lies inside the shape.
bool Inside(Shape shape, Point p) {
  const float ay = std::fabs(p.y);
  switch (shape) {
    case Shape::kCircle:
      return p.x * p.x + p.y * p.y <= 1;
    case Shape::kDiamond:
      return p.x + ay <= 1;
    case Shape::kHeart:
      return InsidePolygon(HeartOutline(), p);
    case Shape::kStar:
      return InsidePolygon(StarOutline(), p);
    case Shape::kTriangle:
      return InTier(p, -1, 1, 1);
    case Shape::kHexagon:
      return p.x <= 1 - ay / 2;
    case Shape::kOctagon:
      return p.x + ay <= std::numbers::sqrt2_v<float>;
    case Shape::kTree:  // three tiers, each lower and wider, on a trunk a fifth as wide
      return InTier(p, -1, -0.2f, 0.55f) || InTier(p, -0.6f, 0.2f, 0.8f) ||
             InTier(p, -0.2f, 0.6f, 1) || (p.y >= 0.6f && p.x <= 0.2f);
  }
  return false;
}

constexpr std::string_view kNames[] = {"circle",   "diamond", "heart",   "star",
                                       "triangle", "hexagon", "octagon", "tree"};

// How far, in cells, each shape's figure reaches past the sides of its box: round
// figures stop a quarter cell short, so they never take a corner; pointed ones reach
// past, so that a point the box cuts off still leaves a cell on that side.
constexpr float kMargins[] = {-0.25f, 0.25f, -0.25f, 0.75f, 0.75f, 0.25f, -0.25f, 0.6f};

// Where the centre of cell i of n lies along the figure's [-1, 1] with that margin;
// the same for cell i and its mirror cell n - 1 - i but for the sign.
float CellCentre(int i, int n, float margin) {
  return static_cast<float>(2 * i + 1 - n) / (static_cast<float>(n) + 2 * margin);
}

}  // namespace

CellMask::CellMask(int width, int height) : width_(width), height_(height) {}

int CellMask::CellCount() const {
  int count = 0;
  for (int r = 0; r < height_; ++r) {
    for (int c = 0; c < width_; ++c) count += cells_[Index(r, c)];
  }
  return count;
}

CellMask RectangleMask(int width, int height) {
  CellMask mask(width, height);
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) mask.Set(r, c, true);
  }
  return mask;
}

// A batch of puzzles asks for the same mask at every puzzle, and a polygon's test
// costs a walk of its edges per cell: each thread keeps the last mask it made.
CellMask ShapeMask(Shape shape, int width, int height) {
  struct Made {
    Shape shape;
    CellMask mask;  // of no size before the first
  };
  thread_local Made last{Shape::kCircle, CellMask()};
  if (last.shape == shape && last.mask.width() == width && last.mask.height() == height) {
    return last.mask;
  }
  CellMask mask(width, height);
  const float margin = kMargins[static_cast<int>(shape)];
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      mask.Set(
          r, c,
          Inside(shape, {std::fabs(CellCentre(c, width, margin)), CellCentre(r, height, margin)}));
    }
  }
  last = {shape, mask};
  return mask;
}

std::optional<Shape> ShapeNamed(std::string_view name) {
  const std::string upper = terminal::Upper(name);
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (terminal::Upper(kNames[i]) == upper) return static_cast<Shape>(i);
  }
  return std::nullopt;
}

std::string_view ShapeName(Shape shape) { return kNames[static_cast<int>(shape)]; }

std::string ShapeNames() {
  std::string names;
  for (std::string_view name : kNames) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

}  // namespace model
