// Texts shown as glyph runs: a laid-out text's glyphs, their places and the text they
// stand for are read once from its pango layout; texts of one font and colour are then
// gathered and shown by one cairo call, their text kept for copying and searching.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace sheets {

class Text;

// A text's glyphs where pango's renderer would put them.
struct Glyphs {
  // One glyph: its font, its index and its origin from the text's top left corner.
  struct Glyph {
    cairo_scaled_font_t* font;  // owned by pango's font, which the layout keeps
    unsigned long index;        // the glyph in that font
    double x, y;                // points
    int bytes;                  // the text's bytes it begins a cluster of, 0 inside one
    int cluster_glyphs;         // the glyphs of that cluster, 0 inside one
  };
  std::vector<Glyph> glyphs;
  std::string utf8;  // the text
  // Whether the glyphs stand for the text left to right, each cluster in one font;
  // else the text is shown through pango.
  bool plain = true;
};

// The glyphs of the text's layout.
Glyphs GlyphsOf(const Text& text);

// Glyphs of one font and one grey gathered, shown at once.
class GlyphRun {
 public:
  explicit GlyphRun(cairo_t* cr) : cr_(cr) {}
  GlyphRun(const GlyphRun&) = delete;
  GlyphRun& operator=(const GlyphRun&) = delete;

  // Adds text, whose glyphs are glyphs, with its top left corner at (x, y) in grey;
  // a text that is not plain is shown through pango at once.
  void Add(const Text& text, const Glyphs& glyphs, double x, double y, double grey);
  // Shows what was gathered; due before the gatherer's end.
  void Flush();

 private:
  cairo_t* cr_;
  cairo_scaled_font_t* font_ = nullptr;  // the glyphs' font, null before the first
  double grey_ = 0;                      // their grey, 0..1
  std::string utf8_;
  std::vector<cairo_glyph_t> glyphs_;
  std::vector<cairo_text_cluster_t> clusters_;
};

}  // namespace sheets
