// The borders of a grid with holes on a puzzle sheet: each puzzle cell is drawn, its
// sides towards other puzzle cells as hair-lines, its sides towards a hole or the
// grid's edge as the firmer frame, so that the frame follows the shape's outline.
#pragma once

#include <cairo.h>

#include "model/grid.h"

namespace sheets {

// Where the grid lies on the page and how it is ruled.
struct GridRuling {
  double left;        // the grid's outer corner, points
  double top;         // ditto
  double cell;        // a cell's side, points
  double rule_grey;   // the hair-lines' grey, 0..1
  double hair_line;   // their width, points
  double frame_line;  // the frame's width, points
};

// Whether some cell of the grid is a hole.
bool HasHoles(const model::Grid& grid);

// The borders of the grid's puzzle cells; holes get none.
void DrawShapedBorders(cairo_t* cr, const model::Grid& grid, const GridRuling& ruling);

}  // namespace sheets
