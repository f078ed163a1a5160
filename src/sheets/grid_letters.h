// The grid letters of a puzzle sheet, each centred in its cell: every distinct letter
// is shaped once a puzzle, and a row's letters of one colour go out as one glyph run.
#pragma once

#include <cairo.h>

#include <string>

#include "model/puzzle.h"

namespace sheets {

// Where the grid lies and how its letters are set.
struct LetterSetting {
  double left;         // the grid's outer corner, points
  double top;          // ditto
  double cell;         // a cell's side, points
  double size;         // the letters' size, points
  double filler_grey;  // 0..1, the filler letters' grey on a key; 0 for black
};

// The grid's letters in bold type of family; a cell holding no letter stays blank.
void DrawGridLetters(cairo_t* cr, const std::string& family, const model::Puzzle& puzzle,
                     const LetterSetting& setting);

}  // namespace sheets
