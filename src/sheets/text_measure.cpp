// A text's extent laid out once and then looked up.
#include "sheets/text_measure.h"

#include <cmath>

#include "sheets/pango_text.h"

namespace sheets {
namespace {

// Extents kept before the store starts afresh: some pages' headings and banks.
constexpr size_t kMostExtents = 4096;

}  // namespace

TextMeasure::Extent TextMeasure::Of(cairo_t* cr, const std::string& family, const std::string& text,
                                    double size, bool bold, double wrap_width) {
  auto key =
      std::make_tuple(family, text, std::lround(size * 1000), std::lround(wrap_width * 1000), bold);
  if (auto known = extents_.find(key); known != extents_.end()) return known->second;
  if (extents_.size() >= kMostExtents) extents_.clear();
  const Text layout(cr, family, text, size, bold, wrap_width);
  const Extent extent{layout.Width(), layout.Height()};
  extents_.emplace(std::move(key), extent);
  return extent;
}

}  // namespace sheets
