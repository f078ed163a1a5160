// The grid letters: their shapes by family, size and text, and their rows as runs.
#include "sheets/grid_letters.h"

#include <array>
#include <cmath>
#include <memory>

#include "model/letter_table.h"
#include "model/letters.h"
#include "sheets/pango_text.h"

namespace sheets {
namespace {

// Shapes kept before the cache starts afresh: some sizes' letters.
constexpr size_t kMostShapes = 512;

}  // namespace

GridLetters::GridLetters() = default;
GridLetters::~GridLetters() = default;

const GridLetters::Shape& GridLetters::ShapeOf(cairo_t* cr, const std::string& family,
                                               const std::string& utf8, double size) {
  auto key = std::make_tuple(family, std::lround(size * 1000), utf8);
  auto known = shapes_.find(key);
  if (known != shapes_.end()) return known->second;
  Shape& shape = shapes_[key];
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
      run.Add(*shape.text, shape.glyphs, cx - shape.text->Width() / 2, cy + rise,
              grid.IsFiller(r, c) ? setting.filler_grey : 0);
    }
    run.Flush();
  }
  cairo_restore(cr);
}

}  // namespace sheets
