// The grid letters of a puzzle sheet, each centred in its cell: every distinct letter
// is shaped once a document at each size, and a row's letters of one colour go out as
// one glyph run (sheets/glyph_run.h).
#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "model/puzzle.h"
#include "sheets/glyph_run.h"

namespace sheets {

// Where the grid lies and how its letters are set.
struct LetterSetting {
  double left;         // the grid's outer corner, points
  double top;          // ditto
  double cell;         // a cell's side, points
  double size;         // the letters' size, points
  double filler_grey;  // 0..1, the filler letters' grey on a key; 0 for black
};

class Text;

// A document's grid letters, their shapes kept from page to page.
class GridLetters {
 public:
  GridLetters();
  ~GridLetters();
  GridLetters(const GridLetters&) = delete;
  GridLetters& operator=(const GridLetters&) = delete;

  // The grid's letters in bold type of family; a cell holding no letter stays blank.
  void Draw(cairo_t* cr, const std::string& family, const model::Puzzle& puzzle,
            const LetterSetting& setting);

  // A letter shaped once: its layout and its glyphs.
  struct Shape {
    std::unique_ptr<Text> text;
    Glyphs glyphs;
  };

 private:
  // The shape of utf8 in bold family at size, made on first use.
  const Shape& ShapeOf(cairo_t* cr, const std::string& family, const std::string& utf8,
                       double size);

  // By family, size in thousandths of a point and text; cleared before a page when
  // it has grown past a few sizes' worth.
  std::map<std::tuple<std::string, long, std::string>, Shape> shapes_;
};

}  // namespace sheets
