// The grid letters as glyph runs: each letter's glyphs and their places are read once
// from its pango layout, then the cells of a row that share a font and a colour are
// shown by one call, with their text kept for copying and searching.
#include "sheets/grid_letters.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "model/letter_table.h"
#include "model/letters.h"
#include "sheets/pango_text.h"

namespace sheets {
namespace {

using Glyph = GridLetters::Glyph;
using Shape = GridLetters::Shape;

// Shapes kept before the cache starts afresh: some sizes' letters.
constexpr size_t kMostShapes = 512;

// The glyphs of the letter's layout where pango's renderer would put them.
std::vector<Glyph> GlyphsOf(const Text& text) {
  std::vector<Glyph> glyphs;
  PangoLayoutIter* iter = pango_layout_get_iter(text.layout());
  do {
    PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter);
    if (!run) continue;
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(iter, nullptr, &logical);
    const int baseline = pango_layout_iter_get_baseline(iter);
    cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(
        reinterpret_cast<PangoCairoFont*>(run->item->analysis.font));
    int x = logical.x;
    for (int g = 0; g < run->glyphs->num_glyphs; ++g) {
      const PangoGlyphInfo& info = run->glyphs->glyphs[g];
      if (!(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) && info.glyph != PANGO_GLYPH_EMPTY) {
        glyphs.push_back({font, info.glyph, (x + info.geometry.x_offset) / double(PANGO_SCALE),
                          (baseline + info.geometry.y_offset) / double(PANGO_SCALE)});
      }
      x += info.geometry.width;
    }
  } while (pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
  return glyphs;
}

// Glyphs of one font and one grey gathered along a row, shown at once.
class GlyphRun {
 public:
  explicit GlyphRun(cairo_t* cr) : cr_(cr) {}
  // Adds the letter's glyphs with its top left corner at (x, y) in grey.
  void Add(const Shape& shape, double x, double y, double grey) {
    bool first = true;
    for (const Glyph& glyph : shape.glyphs) {
      if (glyph.font != font_ || grey != grey_) Flush();
      font_ = glyph.font;
      grey_ = grey;
      const int bytes = first ? static_cast<int>(shape.utf8.size()) : 0;
      if (first) utf8_ += shape.utf8;
      glyphs_.push_back({glyph.index, x + glyph.x, y + glyph.y});
      clusters_.push_back({bytes, 1});
      first = false;
    }
  }
  // Shows what was gathered.
  void Flush() {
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

 private:
  cairo_t* cr_;
  cairo_scaled_font_t* font_ = nullptr;  // the glyphs' font, null before the first
  double grey_ = 0;                      // their grey, 0..1
  std::string utf8_;
  std::vector<cairo_glyph_t> glyphs_;
  std::vector<cairo_text_cluster_t> clusters_;
};

}  // namespace

GridLetters::GridLetters() = default;
GridLetters::~GridLetters() = default;

const Shape& GridLetters::ShapeOf(cairo_t* cr, const std::string& family, const std::string& utf8,
                                  double size) {
  auto key = std::make_tuple(family, std::lround(size * 1000), utf8);
  auto known = shapes_.find(key);
  if (known != shapes_.end()) return known->second;
  Shape& shape = shapes_[key];
  shape.utf8 = utf8;
  shape.text = std::make_unique<Text>(cr, family, utf8, size, true);
  shape.glyphs = GlyphsOf(*shape.text);
  return shape;
}

void GridLetters::Draw(cairo_t* cr, const std::string& family, const model::Puzzle& puzzle,
                       const LetterSetting& setting) {
  const model::Grid& grid = puzzle.grid;
  // Cleared only here, so that the shapes a page holds stay put while it draws.
  if (shapes_.size() >= kMostShapes) shapes_.clear();
  const Text& capital = *ShapeOf(cr, family, "H", setting.size).text;
  const double rise = capital.CapHeight() / 2 - capital.Baseline();
  std::array<const Shape*, model::kAllLetterCount> page{};  // this page's, by letter
  cairo_save(cr);
  GlyphRun run(cr);
  for (int r = 0; r < grid.height(); ++r) {
    for (int c = 0; c < grid.width(); ++c) {
      const int index = model::LetterIndex(grid.at(r, c));
      if (index < 0) continue;
      const Shape*& known = page[index];
      if (!known) {
        known = &ShapeOf(cr, family, model::ShownLetter(grid.at(r, c), puzzle.shown), setting.size);
      }
      const Shape& shape = *known;
      const double cx = setting.left + (c + 0.5) * setting.cell;
      const double cy = setting.top + (r + 0.5) * setting.cell;
      run.Add(shape, cx - shape.text->Width() / 2, cy + rise,
              grid.IsFiller(r, c) ? setting.filler_grey : 0);
    }
    run.Flush();
  }
  cairo_restore(cr);
}

}  // namespace sheets
