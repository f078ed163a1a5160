// A heart-shaped puzzle sheet read back with poppler's tools: its letters row by row
// against the text layout of the same seed, holes holding neither a letter nor a
// rule, and the answer key's bands lying on the heart's cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "batch/sports_folder.h"
#include "model/shapes.h"

namespace {

using testing_support::ProgramResult;

constexpr int kSide = 15;

// A letter as pdftotext -bbox places it, in points from the page's top left.
struct Glyph {
  double cx, cy;
  char letter;
};

class ShapedSheetTest : public testing_support::SportsFolderTest {
 protected:
  void SetUp() override {
    SportsFolderTest::SetUp();
    const std::vector<std::string> heart = {"--puzzle", "SPORTS.Q_R", "--seed",   "8",
                                            "--shape",  "heart",      "--side",   "15",
                                            "--key",    "--output",   "heart.pdf"};
    ProgramResult pdf = Run(heart);
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    std::vector<std::string> text = heart;
    text.resize(9);
    ProgramResult layout = Run(text);
    ASSERT_EQ(layout.status, 0) << layout.err;
    layout_ = layout.out;
  }

  std::string Tool(const std::string& tool, const std::vector<std::string>& args) {
    ProgramResult run = testing_support::RunProgram("/usr/bin/" + tool, args, dir_.string());
    EXPECT_EQ(run.status, 0) << tool << ": " << run.err;
    return run.out;
  }

  // The grid letters of a page: the items of capitals alone on their line with no
  // longer word (the heading's "ANSWER KEY" and the word bank's lines have some).
  // pdftotext joins close wide letters into one item, which is split here, its
  // letters spread evenly over its box.
  std::vector<Glyph> Letters(int page) {
    const std::string p = std::to_string(page);
    const std::string out = Tool("pdftotext", {"-bbox", "-f", p, "-l", p, "heart.pdf", "-"});
    std::regex item(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>");
    struct Item {
      double x0, x1, cy;
      std::string text;
    };
    std::vector<Item> items;
    std::vector<double> worded;  // the lines of words longer than three characters
    for (std::sregex_iterator it(out.begin(), out.end(), item), end; it != end; ++it) {
      const Item i{std::stod((*it)[1]), std::stod((*it)[3]),
                   (std::stod((*it)[2]) + std::stod((*it)[4])) / 2, (*it)[5]};
      const bool capitals =
          std::all_of(i.text.begin(), i.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
      if (capitals && i.text.size() <= 3) {
        items.push_back(i);
      } else if (i.text.size() > 3) {
        worded.push_back(i.cy);
      }
    }
    std::vector<Glyph> glyphs;
    for (const Item& i : items) {
      if (std::any_of(worded.begin(), worded.end(),
                      [&](double cy) { return std::abs(cy - i.cy) < 1; })) {
        continue;
      }
      const double pitch = (i.x1 - i.x0) / static_cast<double>(i.text.size());
      for (size_t k = 0; k < i.text.size(); ++k) {
        glyphs.push_back({i.x0 + (static_cast<double>(k) + 0.5) * pitch, i.cy, i.text[k]});
      }
    }
    return glyphs;
  }

  std::string layout_;
};

// The rows of the first grid of the text layout, a cell a character, holes blank.
std::vector<std::string> LayoutRows(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<std::string> rows(lines.begin() + 2, lines.begin() + 2 + kSide);
  size_t left = std::string::npos;
  for (const std::string& row : rows) left = std::min(left, row.find_first_not_of(' '));
  for (std::string& row : rows) {
    std::string cells;
    for (int c = 0; c < kSide; ++c) cells += row.at(left + 2 * c);
    row = cells;
  }
  return rows;
}

// Where the grid's cells lie: the centre of cell (0, 0) and the pitch, in points.
struct Cells {
  double left = 0;
  double top = 0;
  double pitch = 0;
};

// The cells the glyphs stand in: the pitch is the smallest step from one row down to
// the next, the first column's centre that of the leftmost glyph (the heart's widest
// row reaches its box's edge), the first row's that of the topmost glyph.
Cells CellsOf(const std::vector<Glyph>& glyphs) {
  Cells cells{1e9, 1e9, 1e9};
  for (const Glyph& g : glyphs) {
    cells.left = std::min(cells.left, g.cx);
    cells.top = std::min(cells.top, g.cy);
    for (const Glyph& h : glyphs) {
      if (h.cy - g.cy > 1) cells.pitch = std::min(cells.pitch, h.cy - g.cy);
    }
  }
  return cells;
}

// The glyphs laid into the grid's rows, a character a cell, blank where none stands;
// empty when a glyph lies outside the grid.
std::vector<std::string> SheetRows(const std::vector<Glyph>& glyphs) {
  const Cells cells = CellsOf(glyphs);
  std::vector<std::string> rows(kSide, std::string(kSide, ' '));
  for (const Glyph& g : glyphs) {
    const int r = static_cast<int>(std::lround((g.cy - cells.top) / cells.pitch));
    const int c = static_cast<int>(std::lround((g.cx - cells.left) / cells.pitch));
    if (r < 0 || r >= kSide || c < 0 || c >= kSide) return {};
    rows[r][c] = g.letter;
  }
  return rows;
}

TEST_F(ShapedSheetTest, TheHeartReadsBackRowByRowAsTheTextLayout) {
  const model::CellMask mask = model::ShapeMask(model::Shape::kHeart, kSide, kSide);
  const std::vector<std::string> expected = LayoutRows(layout_);
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) ASSERT_EQ(expected[r][c] != ' ', mask.Has(r, c)) << r;
  }
  // The heart's box starts in its leftmost column: the cells' origin is the grid's.
  bool reaches = false;
  for (int r = 0; r < kSide; ++r) reaches = reaches || mask.Has(r, 0);
  ASSERT_TRUE(reaches && mask.Has(0, 3));
  EXPECT_EQ(SheetRows(Letters(1)), expected);
  // The key page holds the same letters in the same cells.
  EXPECT_EQ(SheetRows(Letters(2)), expected);
}

TEST_F(ShapedSheetTest, OnlyTheHeartsCellsAreRuled) {
  const model::CellMask mask = model::ShapeMask(model::Shape::kHeart, kSide, kSide);
  const Cells cells = CellsOf(Letters(1));
  constexpr int kDpi = 144;
  Tool("pdftoppm", {"-r", std::to_string(kDpi), "-f", "1", "-l", "1", "-gray", "-singlefile",
                    "heart.pdf", "page"});
  std::ifstream in(dir_ / "page.pgm", std::ios::binary);
  std::string magic;
  int width = 0;
  int height = 0;
  int max = 0;
  in >> magic >> width >> height >> max;
  in.get();
  std::string grey(static_cast<size_t>(width) * height, '\0');
  in.read(grey.data(), static_cast<std::streamsize>(grey.size()));
  ASSERT_TRUE(in && magic == "P5") << magic;
  // The darkest pixel across the side between cells (r, c) and (r, c + 1), at the
  // row's centre.
  auto darkest = [&](int r, int c) {
    const double scale = kDpi / 72.0;
    const int x = static_cast<int>(std::lround((cells.left + (c + 0.5) * cells.pitch) * scale));
    const int y = static_cast<int>(std::lround((cells.top + r * cells.pitch) * scale));
    int least = 255;
    for (int dx = -2; dx <= 2; ++dx) {
      least =
          std::min(least, static_cast<int>(static_cast<unsigned char>(grey[y * width + x + dx])));
    }
    return least;
  };
  int ruled = 0;
  int blank = 0;
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c + 1 < kSide; ++c) {
      if (mask.Has(r, c) && mask.Has(r, c + 1)) {
        EXPECT_LT(darkest(r, c), 240) << r << "," << c;
        ++ruled;
      } else if (!mask.Has(r, c) && !mask.Has(r, c + 1)) {
        EXPECT_EQ(darkest(r, c), 255) << r << "," << c;
        ++blank;
      }
    }
  }
  EXPECT_GT(ruled, 100);
  EXPECT_GT(blank, 20);
}

}  // namespace
