// The puzzle sheets' puzzles: the sizes a puzzle's grid and word bank get in their
// region, the drawing of the puzzle and of its answer key, and their texts.
#include "sheets/puzzle_sheet.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "model/band_colours.h"
#include "model/directions.h"
#include "model/letter_table.h"
#include "model/letters.h"
#include "model/puzzle_text.h"
#include "model/word_span.h"
#include "sheets/fonts.h"
#include "sheets/pango_text.h"
#include "sheets/shaped_grid.h"
#include "sheets/sheet_page.h"
#include "sheets/text_measure.h"
#include "sheets/word_bank.h"
#include "terminal/text.h"

namespace sheets {
namespace {

constexpr double kTitleSize = 18;
constexpr double kLineSize = 11;
constexpr double kInstructionSize = 10.5;
constexpr double kFooterSize = 8;
constexpr double kGap = 14;  // between the heading, the grid, the bank and the footer

// Large print sets the grid letters, the word bank and the heading this much larger.
constexpr double kLargeScale = 1.4;
// Grid letters fill this share of their cell's side; large print packs them closer.
constexpr double kNormalFill = 0.52;
constexpr double kLargeFill = 0.75;
// Normal sizes in points: the grid letters, and the word bank, which gives way to
// kSmallerBank before the grid letters shrink from kSmallestLetter.
constexpr double kLargestLetter = 18;
constexpr double kSmallestLetter = 11;
constexpr double kLargestBank = 13;
constexpr double kSmallerBank = 8;
constexpr double kSmallestBank = 6;
constexpr double kSizeStep = 0.1;
// A bank of wrapped lines is measured in coarser steps: each costs a layout a line.
constexpr double kLineSizeStep = 0.5;
// Small puzzles fill the page: grids of fewer than kFullSide cells a side may set
// their letters larger in proportion, and banks of fewer than kFullBank words theirs,
// up to kMostBankGrowth times.
constexpr double kFullSide = 15;
constexpr double kFullBank = 12;
constexpr double kMostBankGrowth = 1.6;
// A region narrower than this many points sets its heading kNarrowHeading as large.
constexpr double kNarrowRegion = 320;
constexpr double kNarrowHeading = 0.75;
// On a shared page the grid letters may not fall below this size in points.
constexpr double kSmallestSharedLetter = 7;
// The key's bands: their width in cells.
constexpr double kBandWidth = 0.72;
constexpr double kFillerGrey = 0.62;
constexpr double kRuleGrey = 0.65;
constexpr double kHairLine = 0.3;
constexpr double kFrameLine = 1.0;

// Where everything of a puzzle goes, in points from the page's top left corner.
struct Geometry {
  double cell = 0;        // the side of a grid cell
  double letter = 0;      // the grid letters' size
  double grid_left = 0;   // the grid's outer corner
  double grid_top = 0;    // ditto
  double bank_size = 0;   // the word bank's type size
  double bank_top = 0;    // the bank's top
  double footer_top = 0;  // the footer line's top
};

// The heading's sizes: larger in large print, smaller in a region narrower than
// kNarrowRegion (a quarter page).
double HeadingScale(const PrintStyle& style, const Region& region) {
  return (style.large_print ? kLargeScale : 1) *
         (region.width < kNarrowRegion ? kNarrowHeading : 1);
}

// The height of the heading's three lines and their gaps.
double HeadingHeight(cairo_t* cr, TextMeasure& measure, const PrintStyle& style, double scale,
                     const Region& region, const PageTexts& texts) {
  auto height = [&](const std::string& text, double size, bool bold) {
    return measure.Of(cr, style.family, text, size * scale, bold, region.width).height;
  };
  return height(texts.title, kTitleSize, true) + height(texts.line, kLineSize, false) +
         height(texts.sentence, kInstructionSize, false) + kGap;
}

// The sizes of a puzzle: first large print's, whose grid may fill the region's
// width, with the bank giving way before the grid letters do; normal print on a page
// of its own then takes at most 1/1.4 of each, so it always fits where large print
// fits.
Geometry Measure(cairo_t* cr, TextMeasure& measure, const Region& region, const PrintStyle& style,
                 const model::Puzzle& puzzle, const PageTexts& texts, const WordBank& bank,
                 const WordBank* pair_bank) {
  const double width = region.width;
  const int side = puzzle.grid.width();
  const int rows = puzzle.grid.height();
  auto items = [](const PageTexts& t) {
    return static_cast<int>(t.bank.words.size() + t.bank.lines.size());
  };
  const int words = std::max(items(texts), texts.pair ? items(*texts.pair) : 0);
  // The taller heading and bank of the page and its pair.
  auto heading = [&](double scale) {
    double height = HeadingHeight(cr, measure, style, scale, region, texts);
    if (texts.pair) {
      height = std::max(height, HeadingHeight(cr, measure, style, scale, region, *texts.pair));
    }
    return height;
  };
  auto bank_height = [&](double size) {
    return std::max(bank.Height(size), pair_bank ? pair_bank->Height(size) : 0.0);
  };

  // Large print, and a shared page in either print, measure at their own sizes.
  const bool own = style.large_print || style.shared_page;
  const double scale = own && !style.large_print ? 1 : kLargeScale;
  const double fill = own && !style.large_print ? kNormalFill : kLargeFill;

  Geometry g;
  g.grid_top = region.y + heading(HeadingScale(style, region)) + kGap;
  g.footer_top =
      region.y + region.height - measure.Of(cr, style.family, "seed", kFooterSize, false).height;
  // The measuring pass's room is below its own print's heading.
  const double room = g.footer_top - kGap - region.y -
                      heading(own ? HeadingScale(style, region) : kLargeScale) - 2 * kGap;

  const double grow = std::max(1.0, kFullSide / std::max(side, rows));
  const double bank_grow = std::clamp(kFullBank / std::max(words, 1), 1.0, kMostBankGrowth);
  double cell = std::min(width / side, grow * scale * kLargestLetter / fill);
  // A grid taller than wide is bounded by the room below the heading too.
  if (rows > side) cell = std::min(cell, room / (rows + 1));
  double size = bank_grow * scale * kLargestBank;
  const bool lines = bank.HasLines() || (pair_bank && pair_bank->HasLines());
  const double step = lines ? kLineSizeStep : kSizeStep;
  auto fits = [&] { return rows * cell + kGap + bank_height(size) <= room + kGap; };
  while (!fits() && size > scale * kSmallerBank) size -= step;
  // A shared page keeps its bank legible and lets the grid letters give way first.
  const double floor = style.shared_page ? kSmallestSharedLetter : kSmallestLetter;
  while (!fits() && cell * fill > scale * floor) cell -= kSizeStep;
  while (!fits() && size > scale * kSmallestBank) size -= step;
  while (!fits() && cell > kSizeStep) cell -= kSizeStep;

  g.cell = cell;
  g.letter = cell * fill;
  g.bank_size = size;
  if (!own) {
    g.letter /= kLargeScale;
    g.cell = std::min(g.letter / kNormalFill, cell);
    g.bank_size /= kLargeScale;
  }
  g.grid_left = region.x + (width - side * g.cell) / 2;
  g.bank_top = g.grid_top + rows * g.cell + kGap;
  return g;
}

// The heading's three lines from the region's top down: the title, the line under it
// and the sentence under that.
void DrawHeading(cairo_t* cr, const Region& region, const PrintStyle& style,
                 const PageTexts& texts) {
  const double scale = HeadingScale(style, region);
  cairo_set_source_rgb(cr, 0, 0, 0);
  Text title(cr, style.family, texts.title, kTitleSize * scale, true, region.width);
  double y = region.y;
  title.Draw(cr, region.x, y);
  y += title.Height() + kGap / 2;
  Text line(cr, style.family, texts.line, kLineSize * scale, false, region.width);
  line.Draw(cr, region.x, y);
  y += line.Height() + kGap / 2;
  Text instruction(cr, style.family, texts.sentence, kInstructionSize * scale, false, region.width);
  instruction.Draw(cr, region.x, y);
}

// Every letter a page shows: the grid's and the word bank's.
std::string PageLetters(const model::Puzzle& puzzle) {
  std::string letters;
  for (int r = 0; r < puzzle.grid.height(); ++r) {
    for (int c = 0; c < puzzle.grid.width(); ++c) {
      if (model::IsLetter(puzzle.grid.at(r, c))) {
        letters += model::ShownLetter(puzzle.grid.at(r, c), puzzle.shown);
      }
    }
  }
  for (const std::string& word : puzzle.words) letters += word;
  return letters;
}

// Hair-lines between the cells and a firmer frame around the grid; a grid with holes
// has its puzzle cells ruled one by one, the frame following its outline.
void DrawCellBorders(cairo_t* cr, const model::Grid& grid, const Geometry& g) {
  if (HasHoles(grid)) {
    DrawShapedBorders(cr, grid,
                      {g.grid_left, g.grid_top, g.cell, kRuleGrey, kHairLine, kFrameLine});
    return;
  }
  const double width = grid.width() * g.cell;
  const double height = grid.height() * g.cell;
  cairo_set_source_rgb(cr, kRuleGrey, kRuleGrey, kRuleGrey);
  cairo_set_line_width(cr, kHairLine);
  for (int i = 1; i < std::max(grid.width(), grid.height()); ++i) {
    if (i < grid.width()) {
      cairo_move_to(cr, g.grid_left + i * g.cell, g.grid_top);
      cairo_rel_line_to(cr, 0, height);
    }
    if (i < grid.height()) {
      cairo_move_to(cr, g.grid_left, g.grid_top + i * g.cell);
      cairo_rel_line_to(cr, width, 0);
    }
  }
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, kFrameLine);
  cairo_rectangle(cr, g.grid_left, g.grid_top, width, height);
  cairo_stroke(cr);
}

// An opaque band with round caps under each hidden word, from the centre of its first
// letter to the centre of its last, in the colour model::BandColours gives it, so that
// words sharing or touching a cell differ in lightness.
void DrawBands(cairo_t* cr, const model::Puzzle& puzzle, const Geometry& g) {
  std::vector<model::WordSpan> spans;
  for (int w = 1; w <= static_cast<int>(puzzle.hidden_lengths.size()); ++w) {
    const model::WordPlace& place = puzzle.grid.place(w);
    spans.push_back({place.row, place.col, place.direction, puzzle.hidden_lengths[w - 1]});
  }
  const std::vector<int> colours = model::BandColours(spans);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, kBandWidth * g.cell);
  for (size_t w = 0; w < spans.size(); ++w) {
    const model::Cell first = model::CellOf(spans[w], 0);
    const model::Cell last = model::LastCell(spans[w]);
    const model::BandColour& c = model::kBandPalette[colours[w]];
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_move_to(cr, g.grid_left + (first.col + 0.5) * g.cell,
                  g.grid_top + (first.row + 0.5) * g.cell);
    cairo_line_to(cr, g.grid_left + (last.col + 0.5) * g.cell,
                  g.grid_top + (last.row + 0.5) * g.cell);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The footer in small grey type: the seed on the left, the puzzle's place on the right.
void DrawFooter(cairo_t* cr, const Region& region, const std::string& family, const Geometry& g,
                std::uint32_t seed, const std::string& place) {
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  Text left(cr, family, "seed " + std::to_string(seed), kFooterSize, false);
  left.Draw(cr, region.x, g.footer_top);
  Text right(cr, family, place, kFooterSize, false);
  right.Draw(cr, region.x + region.width - right.Width(), g.footer_top);
}

}  // namespace

SideTooLarge::SideTooLarge(int side)
    : std::invalid_argument("a grid of side " + std::to_string(side) +
                            " leaves its letters too small"),
      side_(side) {}

void DrawPuzzle(cairo_t* cr, const Region& region, const PrintStyle& style,
                const model::Puzzle& puzzle, std::uint32_t seed, const PageTexts& texts,
                SheetShapes& shapes) {
  CheckSheetLetters(style.family.c_str(), PageLetters(puzzle));
  WordBank bank(cr, shapes.measure, style.family, texts.bank, region.width);
  std::optional<WordBank> pair_bank;
  if (texts.pair) {
    pair_bank.emplace(cr, shapes.measure, style.family, texts.pair->bank, region.width);
  }
  Geometry g = Measure(cr, shapes.measure, region, style, puzzle, texts, bank,
                       pair_bank ? &*pair_bank : nullptr);
  if (style.shared_page && g.letter < kSmallestSharedLetter) {
    throw SideTooLarge(puzzle.grid.width());
  }
  DrawHeading(cr, region, style, texts);
  if (texts.key) DrawBands(cr, puzzle, g);
  DrawCellBorders(cr, puzzle.grid, g);
  shapes.letters.Draw(cr, style.family, puzzle,
                      {g.grid_left, g.grid_top, g.cell, g.letter, texts.key ? kFillerGrey : 0});
  bank.Draw(cr, region, g.bank_top, g.bank_size);
  DrawFooter(cr, region, style.family, g, seed, texts.place);
}

std::string TitleText(std::string_view name) {
  return std::string(terminal::TrimRight(model::PuzzleTitle(name)));
}

std::string InstructionText(const model::Puzzle& puzzle) {
  const std::string ways = model::DirectionPhrase(puzzle.rules.directions);
  const int count = static_cast<int>(puzzle.words.size());
  if (count == 1) return "Find the hidden word. It runs " + ways + ".";
  return "Find the " + std::to_string(count) + " hidden words. They run " + ways + ".";
}

}  // namespace sheets
