// A shaped grid's borders: the hair-lines first, then the frame over them.
#include "sheets/shaped_grid.h"

#include <cstdint>

namespace sheets {
namespace {

// The four sides of a cell: the neighbour's row and column steps and the side's line
// from its start corner (in cells from the cell's top left).
struct Side {
  int dr, dc;     // the neighbour across the side
  double x, y;    // the side's start
  double ex, ey;  // its end
};
constexpr Side kSides[4] = {
    {-1, 0, 0, 0, 1, 0}, {1, 0, 0, 1, 1, 1}, {0, -1, 0, 0, 0, 1}, {0, 1, 1, 0, 1, 1}};

// Strokes each side of a puzzle cell whose neighbour is (frame) or is not (hair-line)
// outside the puzzle; the sides between two puzzle cells are stroked once.
void StrokeSides(cairo_t* cr, const model::Grid& grid, const GridRuling& g, bool frame) {
  for (int r = 0; r < grid.height(); ++r) {
    for (int c = 0; c < grid.width(); ++c) {
      if (!grid.InPuzzle(r, c)) continue;
      for (const Side& side : kSides) {
        const int nr = r + side.dr;
        const int nc = c + side.dc;
        const bool inside =
            nr >= 0 && nr < grid.height() && nc >= 0 && nc < grid.width() && grid.InPuzzle(nr, nc);
        if (inside == frame || (inside && (side.dr < 0 || side.dc < 0))) continue;
        cairo_move_to(cr, g.left + (c + side.x) * g.cell, g.top + (r + side.y) * g.cell);
        cairo_line_to(cr, g.left + (c + side.ex) * g.cell, g.top + (r + side.ey) * g.cell);
      }
    }
  }
  cairo_stroke(cr);
}

}  // namespace

bool HasHoles(const model::Grid& grid) {
  const std::uint32_t whole = (std::uint32_t{1} << grid.width()) - 1;
  for (int r = 0; r < grid.height(); ++r) {
    if (grid.PuzzleRow(r) != whole) return true;
  }
  return false;
}

void DrawShapedBorders(cairo_t* cr, const model::Grid& grid, const GridRuling& ruling) {
  cairo_set_source_rgb(cr, ruling.rule_grey, ruling.rule_grey, ruling.rule_grey);
  cairo_set_line_width(cr, ruling.hair_line);
  StrokeSides(cr, grid, ruling, false);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, ruling.frame_line);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  StrokeSides(cr, grid, ruling, true);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

}  // namespace sheets
