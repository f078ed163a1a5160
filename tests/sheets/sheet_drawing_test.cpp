// How the PDF sheets are drawn, read back as rendered pixels and text boxes: the
// key's bands cell by cell and its grey filler letters, the margins of crowded and
// of sparse pages, and large print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sheets/sheet_reader.h"
#include "support/run_program.h"

namespace {

using sheet_test::Bank;
using sheet_test::FooterTop;
using sheet_test::GridCells;
using sheet_test::GridText;
using sheet_test::Image;
using sheet_test::kBandChroma;
using sheet_test::kBandDarkest;
using sheet_test::kMargin;
using sheet_test::kTolerance;
using sheet_test::PuzzleSheetTest;
using sheet_test::SortedWords;
using sheet_test::TextGrids;
using sheet_test::Word;
using testing_support::ProgramResult;

// A letter's ink: the darkest near-grey pixel in its box, so that the coloured
// bands under and around it do not count. Black is 0, the key's filler grey 158.
int Ink(const Image& image, const Word& letter, double scale) {
  int ink = 255;
  for (int y = static_cast<int>(letter.y0 * scale); y <= letter.y1 * scale; ++y) {
    for (int x = static_cast<int>(letter.x0 * scale); x <= letter.x1 * scale; ++x) {
      if (image.Chroma(x, y) < kBandChroma / 2) ink = std::min(ink, image.Darkest(x, y));
    }
  }
  return ink;
}

TEST_F(PuzzleSheetTest, KeyBandsCoverExactlyTheHiddenWordsCells) {
  ASSERT_EQ(Run({"--puzzle", "SPORTS.Q_R", "--seed", "7", "--key", "--output", "k.pdf"}).status, 0);
  ProgramResult text = Run({"--puzzle", "SPORTS.Q_R", "--seed", "7", "--key"});
  std::vector<std::vector<std::string>> grids = TextGrids(text.out);
  ASSERT_EQ(grids.size(), 2u);
  const std::vector<std::string>& key = grids[1];

  constexpr int kDpi = 144;
  const double scale = kDpi / 72.0;
  Image puzzle = Render("k.pdf", 1, kDpi);
  Image answer = Render("k.pdf", 2, kDpi);
  ASSERT_GT(puzzle.width, 0);
  ASSERT_GT(answer.width, 0);
  // The puzzle page has no colour at all.
  int coloured = 0;
  for (int y = 0; y < puzzle.height; ++y) {
    for (int x = 0; x < puzzle.width; ++x) coloured += puzzle.Chroma(x, y) > kBandChroma;
  }
  EXPECT_EQ(coloured, 0);

  // A point just above each letter is on a band exactly when the cell belongs to a
  // hidden word: inside a band in any of the eight directions, clear of the letter
  // and of every band of a neighbouring cell. On the puzzle page it is always blank.
  // The key's filler letters are grey, its hidden words' black; the puzzle's all black.
  std::vector<std::vector<Word>> cells = GridCells(Words("k.pdf", 2));
  ASSERT_EQ(GridText(GridCells(Words("k.pdf", 1))), GridText(cells));
  ASSERT_EQ(cells.size(), key.size());
  const double cell = cells[0][1].cx() - cells[0][0].cx();
  int banded = 0;
  for (size_t r = 0; r < cells.size(); ++r) {
    ASSERT_EQ(cells[r].size(), key[r].size());
    for (size_t c = 0; c < cells[r].size(); ++c) {
      int x = static_cast<int>(std::lround(cells[r][c].cx() * scale));
      int y = static_cast<int>(std::lround((cells[r][c].cy() - 0.25 * cell) * scale));
      bool hidden = key[r][c] != '.';
      EXPECT_EQ(answer.Darkest(x, y) < kBandDarkest, hidden) << "row " << r << " column " << c;
      EXPECT_EQ(puzzle.Darkest(x, y), 255) << "row " << r << " column " << c;
      int ink = Ink(answer, cells[r][c], scale);
      if (hidden) {
        EXPECT_LT(ink, 60) << "row " << r << " column " << c;
      } else {
        EXPECT_TRUE(ink > 120 && ink < 200) << ink << " at row " << r << " column " << c;
      }
      EXPECT_LT(Ink(puzzle, cells[r][c], scale), 60) << "row " << r << " column " << c;
      banded += hidden;
    }
  }
  EXPECT_GT(banded, 40);
}

// A 60-word list with words of 12 letters at side 21 stays inside the half-inch
// margins on either paper in either print, and A4's grid letters stay 11 pt or more;
// so does a list of few words at side 21, whose grid the bank leaves the most room.
TEST_F(PuzzleSheetTest, CrowdedPagesStayInsideTheMargins) {
  std::vector<std::string> dense;
  for (int i = 0; i < 60; ++i) {
    dense.push_back(
        {static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26), 'W', 'M', 'O'});
    if (i % 12 == 0) dense.back() += "MWMWMWM";
  }
  PutDense(dense);
  struct Case {
    std::string list;
    size_t words;
    std::string paper;
    bool large;
    double width, height;
  };
  const Case cases[] = {{"DENSE.Q_R", 60, "a4", false, 595.276, 841.89},
                        {"DENSE.Q_R", 60, "a4", true, 595.276, 841.89},
                        {"DENSE.Q_R", 60, "letter", false, 612, 792},
                        {"DENSE.Q_R", 60, "letter", true, 612, 792},
                        {"SPORTS.Q_R", 17, "a4", false, 595.276, 841.89},
                        {"SPORTS.Q_R", 17, "letter", false, 612, 792}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list + " " + c.paper + (c.large ? " large" : ""));
    std::vector<std::string> args = {"--puzzle", c.list,    "--side", "21",       "--seed", "2",
                                     "--key",    "--paper", c.paper,  "--output", "d.pdf"};
    if (c.large) args.push_back("--large-print");
    ProgramResult run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    for (int page = 1; page <= 2; ++page) {
      std::vector<Word> words = Words("d.pdf", page);
      EXPECT_EQ(GridCells(words).size(), 21u);
      EXPECT_EQ(Bank(words, GridCells(words).back()[0].y1, FooterTop(words)).size(), c.words);
      for (const Word& w : words) {
        EXPECT_GE(w.x0, kMargin - kTolerance) << w.text;
        EXPECT_GE(w.y0, kMargin - kTolerance) << w.text;
        EXPECT_LE(w.x1, c.width - kMargin + kTolerance) << w.text;
        EXPECT_LE(w.y1, c.height - kMargin + kTolerance) << w.text;
      }
      // Nothing drawn in the margins: lines and bands are no text.
      Image image = Render("d.pdf", page, 72);
      ASSERT_GT(image.width, 0);
      EXPECT_NEAR(image.width, c.width, 1);
      int inked = 0;
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
          bool margin = x < kMargin - 1 || y < kMargin - 1 || x > image.width - kMargin ||
                        y > image.height - kMargin;
          inked += margin && image.Darkest(x, y) < 255;
        }
      }
      EXPECT_EQ(inked, 0);
    }
    if (c.list == "DENSE.Q_R" && c.paper == "a4" && !c.large) {
      // DejaVu Sans Bold's box is 1.164 times its size.
      EXPECT_GE(GridCells(Words("d.pdf", 1))[0][0].height() / 1.164, 11 - 0.05);
    }
  }
}

TEST_F(PuzzleSheetTest, LargePrintSetsTheSameGridAndBankAtLeastOneAndTwoFifthsAsLarge) {
  for (const char* list : {"SPORTS.Q_R", "DENSE.Q_R"}) {
    SCOPED_TRACE(list);
    if (std::string(list) == "DENSE.Q_R") {
      std::vector<std::string> dense;
      for (int i = 0; i < 60; ++i) {
        dense.push_back(
            {static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26), 'O', 'A', 'K'});
      }
      PutDense(dense);
    }
    std::vector<std::string> args = {"--puzzle", list,      "--seed", "3",        "--format",
                                     "pdf",      "--paper", "letter", "--output", "n.pdf"};
    ASSERT_EQ(Run(args).status, 0);
    args[9] = "l.pdf";
    args.push_back("--large-print");
    ASSERT_EQ(Run(args).status, 0);
    std::vector<Word> normal = Words("n.pdf", 1);
    std::vector<Word> large = Words("l.pdf", 1);
    std::vector<std::vector<Word>> normal_cells = GridCells(normal);
    std::vector<std::vector<Word>> large_cells = GridCells(large);
    EXPECT_EQ(GridText(large_cells), GridText(normal_cells));
    ASSERT_FALSE(normal_cells.empty());
    EXPECT_GE(large_cells[0][0].height() / normal_cells[0][0].height(), 1.4 - 1e-3);
    std::vector<std::string> bank = Bank(normal, normal_cells.back()[0].y1, FooterTop(normal));
    EXPECT_EQ(Bank(large, large_cells.back()[0].y1, FooterTop(large)), bank);
    auto height_of = [](const std::vector<Word>& words, const std::string& text) {
      for (const Word& w : words) {
        if (w.text == text) return w.height();
      }
      return 0.0;
    };
    ASSERT_FALSE(bank.empty());
    EXPECT_GE(height_of(large, bank[0]) / height_of(normal, bank[0]), 1.4 - 1e-3);
  }
}

}  // namespace
