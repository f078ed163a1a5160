// The puzzle sheets' pages: the sizes a page's grid and word bank get, the drawing of
// the puzzle page and of the answer key page, their texts, the fonts and the paper.
#include "sheets/puzzle_sheet.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "model/directions.h"
#include "model/letter_table.h"
#include "model/letters.h"
#include "model/puzzle_text.h"
#include "sheets/fonts.h"
#include "sheets/shaped_grid.h"
#include "sheets/sheet_page.h"
#include "terminal/text.h"

namespace sheets {
namespace {

constexpr double kMargin = 36;  // half an inch on every side

constexpr double kTitleSize = 18;
constexpr double kLineSize = 11;
constexpr double kInstructionSize = 10.5;
constexpr double kFooterSize = 8;
constexpr double kGap = 14;  // between the heading, the grid, the bank and the footer

// Large print sets the grid letters and the word bank this much larger.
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
// The word bank: at most five columns; per word a tick box, a space and the word,
// in ems of the bank's size, and the room between two columns.
constexpr int kBankColumns = 5;
constexpr double kBoxEm = 0.7;
constexpr double kBoxAdvanceEm = 1.2;
constexpr double kColumnGapEm = 1.5;
constexpr double kBankLeading = 1.25;

// The key's bands: their width in cells, their opacity and their colours in turn.
constexpr double kBandWidth = 0.72;
constexpr double kBandAlpha = 0.5;
struct Colour {
  double r, g, b;
};
constexpr Colour kBandColours[] = {{1.0, 0.8, 0.1},   {0.35, 0.7, 1.0}, {1.0, 0.5, 0.65},
                                   {0.45, 0.85, 0.4}, {1.0, 0.6, 0.25}, {0.7, 0.55, 1.0}};
constexpr double kFillerGrey = 0.62;
constexpr double kRuleGrey = 0.65;
constexpr double kHairLine = 0.3;
constexpr double kFrameLine = 1.0;

// A pango layout of one text in the family at size points, bold or regular.
class Text {
 public:
  Text(cairo_t* cr, const std::string& text, double size, bool bold, double wrap_width = 0)
      : layout_(pango_cairo_create_layout(cr)) {
    // Glyphs stay where the font puts them, not on whole points: widths scale with the
    // size and letters centre exactly.
    pango_context_set_round_glyph_positions(pango_layout_get_context(layout_), FALSE);
    pango_layout_context_changed(layout_);
    PangoFontDescription* font = pango_font_description_from_string(kSheetFamily);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_, font);
    pango_font_description_free(font);
    if (wrap_width > 0) pango_layout_set_width(layout_, static_cast<int>(wrap_width * PANGO_SCALE));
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

// Where everything of a page goes, in points from the page's top left corner.
struct Geometry {
  double cell = 0;          // the side of a grid cell
  double letter = 0;        // the grid letters' size
  double grid_left = 0;     // the grid's outer corner
  double grid_top = 0;      // ditto
  double bank_size = 0;     // the word bank's type size
  int bank_columns = 0;     // 1..5
  int bank_rows = 0;        // rows of the word bank
  double bank_left = 0;     // the first column's tick box
  double bank_top = 0;      // the first row's top
  double column_pitch = 0;  // from one column to the next
  double footer_top = 0;    // the footer line's top
};

// The word bank's columns at type size: as many as the widest word allows, up to
// five, and never more than there are words.
int BankColumns(int words, double size, double widest_em, double width) {
  double pitch = size * (kBoxAdvanceEm + widest_em + kColumnGapEm);
  int columns = static_cast<int>((width + size * kColumnGapEm) / pitch);
  return std::clamp(columns, 1, std::min(kBankColumns, words));
}

double BankHeight(int words, double size, double widest_em, double width) {
  int rows = model::ListRows(words, BankColumns(words, size, widest_em, width));
  return rows * size * kBankLeading;
}

// The sizes of a page: first large print's, whose grid may fill the page's width,
// with the bank giving way before the grid letters do; normal print then takes
// at most 1/1.4 of each, so it always fits where large print fits.
Geometry Measure(cairo_t* cr, const model::Puzzle& puzzle, double page_width, double page_height,
                 bool large_print) {
  const double width = page_width - 2 * kMargin;
  const int side = puzzle.grid.width();
  const int rows = puzzle.grid.height();
  const int words = static_cast<int>(puzzle.words.size());

  Text title(cr, TitleText(puzzle.name), kTitleSize, true);
  Text line(cr, "Name", kLineSize, false);
  Text instruction(cr, InstructionText(puzzle), kInstructionSize, false, width);
  Text footer(cr, "seed", kFooterSize, false);
  Geometry g;
  g.grid_top = kMargin + title.Height() + line.Height() + instruction.Height() + 2 * kGap;
  g.footer_top = page_height - kMargin - footer.Height();
  const double room = g.footer_top - kGap - g.grid_top - kGap;

  Text word(cr, "", 1, false);
  double widest_em = 0;
  for (const std::string& text : puzzle.words) {
    word.SetText(text);
    widest_em = std::max(widest_em, word.Width());
  }

  double cell = std::min(width / side, kLargeScale * kLargestLetter / kLargeFill);
  // A grid taller than wide is bounded by the room below the heading too.
  if (rows > side) cell = std::min(cell, room / (rows + 1));
  double bank = kLargeScale * kLargestBank;
  auto fits = [&] { return rows * cell + BankHeight(words, bank, widest_em, width) <= room; };
  while (!fits() && bank > kLargeScale * kSmallerBank) bank -= kSizeStep;
  while (!fits() && cell * kLargeFill > kLargeScale * kSmallestLetter) cell -= kSizeStep;
  while (!fits() && bank > kLargeScale * kSmallestBank) bank -= kSizeStep;
  while (!fits() && cell > kSizeStep) cell -= kSizeStep;

  g.cell = cell;
  g.letter = cell * kLargeFill;
  g.bank_size = bank;
  if (!large_print) {
    g.letter /= kLargeScale;
    g.cell = std::min(g.letter / kNormalFill, cell);
    g.bank_size /= kLargeScale;
  }
  g.grid_left = (page_width - side * g.cell) / 2;
  g.bank_columns = BankColumns(words, g.bank_size, widest_em, width);
  g.bank_rows = model::ListRows(words, g.bank_columns);
  g.column_pitch = g.bank_size * (kBoxAdvanceEm + widest_em + kColumnGapEm);
  double bank_width = g.bank_columns * g.column_pitch - g.bank_size * kColumnGapEm;
  g.bank_left = (page_width - bank_width) / 2;
  g.bank_top = g.grid_top + rows * g.cell + kGap;
  return g;
}

// The heading's three lines from the top margin down: the title, the line under it
// and the sentence under that.
void DrawHeading(cairo_t* cr, double page_width, const std::string& title_text,
                 const std::string& line_text, const std::string& sentence) {
  const double width = page_width - 2 * kMargin;
  cairo_set_source_rgb(cr, 0, 0, 0);
  Text title(cr, title_text, kTitleSize, true);
  double y = kMargin;
  title.Draw(cr, kMargin, y);
  y += title.Height() + kGap / 2;
  Text line(cr, line_text, kLineSize, false);
  line.Draw(cr, kMargin, y);
  y += line.Height() + kGap / 2;
  Text instruction(cr, sentence, kInstructionSize, false, width);
  instruction.Draw(cr, kMargin, y);
}

// The grid's letters, each on its own and centred in its cell; with key, the filler
// letters in grey. Each letter is shaped once a page; a cell holding no letter is
// left blank.
void DrawLetters(cairo_t* cr, const model::Puzzle& puzzle, const Geometry& g, bool key) {
  const model::Grid& grid = puzzle.grid;
  std::array<std::unique_ptr<Text>, model::kAllLetterCount> shapes;
  Text capital(cr, "H", g.letter, true);
  const double rise = capital.CapHeight() / 2 - capital.Baseline();
  for (int r = 0; r < grid.height(); ++r) {
    for (int c = 0; c < grid.width(); ++c) {
      const int index = model::LetterIndex(grid.at(r, c));
      if (index < 0) continue;
      bool filler = grid.IsFiller(r, c);
      double grey = key && filler ? kFillerGrey : 0;
      cairo_set_source_rgb(cr, grey, grey, grey);
      std::unique_ptr<Text>& letter = shapes[index];
      if (!letter) {
        letter = std::make_unique<Text>(cr, model::ShownLetter(grid.at(r, c), puzzle.shown),
                                        g.letter, true);
      }
      double cx = g.grid_left + (c + 0.5) * g.cell;
      double cy = g.grid_top + (r + 0.5) * g.cell;
      letter->Draw(cr, cx - letter->Width() / 2, cy + rise);
    }
  }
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

// A translucent band with round caps under each hidden word, from the centre of its
// first letter to the centre of its last.
void DrawBands(cairo_t* cr, const model::Puzzle& puzzle, const Geometry& g) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, kBandWidth * g.cell);
  for (int w = 1; w <= static_cast<int>(puzzle.hidden_lengths.size()); ++w) {
    const model::WordPlace& place = puzzle.grid.place(w);
    const model::Direction& d = model::kDirections[place.direction];
    int last = puzzle.hidden_lengths[w - 1] - 1;
    double x = g.grid_left + (place.col + 0.5) * g.cell;
    double y = g.grid_top + (place.row + 0.5) * g.cell;
    const Colour& c = kBandColours[(w - 1) % std::size(kBandColours)];
    cairo_set_source_rgba(cr, c.r, c.g, c.b, kBandAlpha);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + last * d.col_step * g.cell, y + last * d.row_step * g.cell);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The sorted words down the columns, each behind a tick box.
void DrawWordBank(cairo_t* cr, const model::Puzzle& puzzle, const Geometry& g) {
  const int words = static_cast<int>(puzzle.words.size());
  Text word(cr, "", g.bank_size, false);
  const double box = kBoxEm * g.bank_size;
  const double pitch = g.bank_size * kBankLeading;
  cairo_set_line_width(cr, kHairLine * 2);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (int column = 0; column < g.bank_columns; ++column) {
    for (int row = 1; row <= g.bank_rows; ++row) {
      int index = column * g.bank_rows + row;
      if (index > words) break;
      double x = g.bank_left + column * g.column_pitch;
      double top = g.bank_top + (row - 1) * pitch;
      word.SetText(puzzle.words[index - 1]);
      double baseline = top + word.Baseline();
      cairo_rectangle(cr, x, baseline - box, box, box);
      cairo_stroke(cr);
      word.Draw(cr, x + kBoxAdvanceEm * g.bank_size, top);
    }
  }
}

// The footer in small grey type: the seed on the left, the page's place on the right.
void DrawFooter(cairo_t* cr, const Geometry& g, double page_width, std::uint32_t seed,
                const std::string& place) {
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  Text left(cr, "seed " + std::to_string(seed), kFooterSize, false);
  left.Draw(cr, kMargin, g.footer_top);
  Text right(cr, place, kFooterSize, false);
  right.Draw(cr, page_width - kMargin - right.Width(), g.footer_top);
}

}  // namespace

void DrawPage(cairo_t* cr, const PageSize& page, const model::Puzzle& puzzle, std::uint32_t seed,
              const PageTexts& texts) {
  CheckSheetLetters(kSheetFamily, PageLetters(puzzle));
  Geometry g = Measure(cr, puzzle, page.width, page.height, page.large_print);
  DrawHeading(cr, page.width, texts.title, texts.line, texts.sentence);
  if (texts.key) DrawBands(cr, puzzle, g);
  DrawCellBorders(cr, puzzle.grid, g);
  DrawLetters(cr, puzzle, g, texts.key);
  DrawWordBank(cr, puzzle, g);
  DrawFooter(cr, g, page.width, seed, texts.place);
  cairo_show_page(cr);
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
