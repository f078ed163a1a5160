// Reading a layout's glyphs and clusters, and showing gathered glyphs with their text.
#include "sheets/glyph_run.h"

#include "sheets/pango_text.h"

namespace sheets {

Glyphs GlyphsOf(const Text& text) {
  Glyphs out;
  out.utf8 = pango_layout_get_text(text.layout());
  PangoLayoutIter* iter = pango_layout_get_iter(text.layout());
  do {
    PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter);
    if (!run) continue;
    if (run->item->analysis.level % 2 != 0) out.plain = false;
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(iter, nullptr, &logical);
    const int baseline = pango_layout_iter_get_baseline(iter);
    cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(
        reinterpret_cast<PangoCairoFont*>(run->item->analysis.font));
    const PangoGlyphString* string = run->glyphs;
    int x = logical.x;
    for (int g = 0; g < string->num_glyphs; ++g) {
      const PangoGlyphInfo& info = string->glyphs[g];
      if ((info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) || info.glyph == PANGO_GLYPH_EMPTY) {
        out.plain = false;
      }
      int bytes = 0;
      int cluster_glyphs = 0;
      const int start = string->log_clusters[g];
      if (g == 0 || string->log_clusters[g - 1] != start) {
        int end = g;
        while (end < string->num_glyphs && string->log_clusters[end] == start) ++end;
        cluster_glyphs = end - g;
        bytes = (end < string->num_glyphs ? string->log_clusters[end] : run->item->length) - start;
      }
      out.glyphs.push_back({font, info.glyph, (x + info.geometry.x_offset) / double(PANGO_SCALE),
                            (baseline + info.geometry.y_offset) / double(PANGO_SCALE), bytes,
                            cluster_glyphs});
      x += info.geometry.width;
    }
  } while (pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
  return out;
}

void GlyphRun::Add(const Text& text, const Glyphs& glyphs, double x, double y, double grey) {
  if (!glyphs.plain) {
    Flush();
    cairo_set_source_rgb(cr_, grey, grey, grey);
    text.Draw(cr_, x, y);
    return;
  }
  size_t byte = 0;
  for (const Glyphs::Glyph& glyph : glyphs.glyphs) {
    // A pango run has one font, so a cluster never spans two calls.
    if (glyph.font != font_ || grey != grey_) {
      Flush();
      font_ = glyph.font;
      grey_ = grey;
    }
    if (glyph.cluster_glyphs > 0) {
      utf8_.append(glyphs.utf8, byte, glyph.bytes);
      byte += glyph.bytes;
      clusters_.push_back({glyph.bytes, glyph.cluster_glyphs});
    }
    glyphs_.push_back({glyph.index, x + glyph.x, y + glyph.y});
  }
}

void GlyphRun::Flush() {
  if (glyphs_.empty()) return;
  cairo_set_source_rgb(cr_, grey_, grey_, grey_);
  cairo_set_scaled_font(cr_, font_);
  cairo_show_text_glyphs(cr_, utf8_.data(), static_cast<int>(utf8_.size()), glyphs_.data(),
                         static_cast<int>(glyphs_.size()), clusters_.data(),
                         static_cast<int>(clusters_.size()), cairo_text_cluster_flags_t{});
  utf8_.clear();
  glyphs_.clear();
  clusters_.clear();
}

}  // namespace sheets
