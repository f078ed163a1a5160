// The measures of a document's texts, kept from page to page: the heading's lines and
// the bank's words repeat on every page and on each key, and are laid out once.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <tuple>

namespace sheets {

class TextMeasure {
 public:
  // The width and height in points of text in family at size points, bold or regular,
  // wrapped at wrap_width points when that is above 0.
  struct Extent {
    double width;
    double height;
  };
  Extent Of(cairo_t* cr, const std::string& family, const std::string& text, double size, bool bold,
            double wrap_width = 0);

 private:
  // By family, text, size and wrap width in thousandths of a point, and weight;
  // started afresh once it holds kMostExtents.
  std::map<std::tuple<std::string, std::string, long, long, bool>, Extent> extents_;
};

}  // namespace sheets
