// One text of a sheet as pango lays it out: its family, size and weight, an optional
// wrap width, its measures in points and its drawing at a corner.
#pragma once

#include <pango/pangocairo.h>

#include <string>

namespace sheets {

// A pango layout of one text in family at size points, bold or regular, wrapped at
// wrap_width points when that is above 0.
class Text {
 public:
  Text(cairo_t* cr, const std::string& family, const std::string& text, double size, bool bold,
       double wrap_width = 0)
      : layout_(pango_cairo_create_layout(cr)) {
    // Glyphs stay where the font puts them, not on whole points: widths scale with the
    // size and letters centre exactly.
    pango_context_set_round_glyph_positions(pango_layout_get_context(layout_), FALSE);
    pango_layout_context_changed(layout_);
    PangoFontDescription* font = pango_font_description_from_string(family.c_str());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_, font);
    pango_font_description_free(font);
    if (wrap_width > 0) {
      pango_layout_set_width(layout_, static_cast<int>(wrap_width * PANGO_SCALE));
      pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout_, text.c_str(), -1);
  }
  ~Text() { g_object_unref(layout_); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  void SetText(const std::string& text) { pango_layout_set_text(layout_, text.c_str(), -1); }
  double Width() const { return Logical().width / static_cast<double>(PANGO_SCALE); }
  double Height() const { return Logical().height / static_cast<double>(PANGO_SCALE); }
  // From the layout's top to the first line's baseline.
  double Baseline() const {
    return pango_layout_get_baseline(layout_) / static_cast<double>(PANGO_SCALE);
  }
  // The height of the capitals' ink above the baseline.
  double CapHeight() const {
    PangoRectangle ink;
    pango_layout_get_extents(layout_, &ink, nullptr);
    return (pango_layout_get_baseline(layout_) - ink.y) / static_cast<double>(PANGO_SCALE);
  }
  // The layout itself, for reading its glyphs.
  PangoLayout* layout() const { return layout_; }
  // Draws the text with its top left corner at (x, y).
  void Draw(cairo_t* cr, double x, double y) const {
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout_);
  }

 private:
  PangoRectangle Logical() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return logical;
  }
  PangoLayout* layout_;
};

}  // namespace sheets
