// The options a teacher shapes the PDF sheets with, made by the real program and read
// back with poppler's tools: title and instructions, numbered clues and the key's
// pairs, no word bank, the message line, two puzzles a page, the font family, the
// opaque band colours, and a small list filling the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/band_colours.h"
#include "sheets/sheet_reader.h"
#include "support/run_program.h"

namespace {

using sheet_test::GridCells;
using sheet_test::PuzzleSheetTest;
using sheet_test::SortedWords;
using testing_support::ProgramResult;

// A clue list with a comment, a blank line, a clue holding a colon and one long
// enough to wrap.
constexpr const char* kClues =
    "# animals for year 4\n"
    "OTTER\tA river animal that swims and eats fish, with thick brown fur and a long tail "
    "that steers it\n"
    "\n"
    "BADGER: digs setts: black and white\n"
    "FERRET: a small hunting animal\n"
    "EAGLE\ta large bird of prey\n";

class SheetOptionsTest : public PuzzleSheetTest {
 protected:
  // Whether the puzzle page and its key page hold their grids at the same size and
  // place, their first and last letters' boxes alike.
  void ExpectSameGrid(const std::string& file, int puzzle_page, int key_page) {
    auto puzzle = GridCells(Words(file, puzzle_page));
    auto key = GridCells(Words(file, key_page));
    ASSERT_FALSE(puzzle.empty());
    ASSERT_EQ(puzzle.size(), key.size());
    for (auto [a, b] : {std::pair{puzzle.front().front(), key.front().front()},
                        std::pair{puzzle.back().back(), key.back().back()}}) {
      EXPECT_NEAR(a.cx(), b.cx(), sheet_test::kTolerance) << file;
      EXPECT_NEAR(a.cy(), b.cy(), sheet_test::kTolerance) << file;
    }
  }

  // The page's text, every run of blanks and line ends one space.
  std::string PageText(const std::string& file, int page) {
    std::string text = Tool("pdftotext", {"-f", std::to_string(page), "-l", std::to_string(page),
                                          "-nopgbrk", file, "-"});
    return std::regex_replace(text, std::regex("\\s+"), " ");
  }

  void PutFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
};

// The clues stand numbered and whole in the list's order of words, under the given
// title and instructions; the key pairs each number with its word and clue, its grid
// where the puzzle's is though its list is longer.
TEST_F(SheetOptionsTest, CluesStandWholeAndNumberedAndTheKeyPairsThem) {
  PutFile("animals.txt", kClues);
  ProgramResult run =
      Run({"--puzzle", "animals.txt", "--clues", "--key", "--seed", "3", "--title",
           "Year 4 animals", "--instructions", "Find every animal.", "--output", "c.pdf"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string puzzle = PageText("c.pdf", 1);
  EXPECT_TRUE(puzzle.starts_with("Year 4 animals Name")) << puzzle;
  EXPECT_NE(puzzle.find("Find every animal."), std::string::npos) << puzzle;
  EXPECT_NE(puzzle.find("1. digs setts: black and white 2. a large bird of prey "
                        "3. a small hunting animal 4. A river animal that swims and eats "
                        "fish, with thick brown fur and a long tail that steers it"),
            std::string::npos)
      << puzzle;
  EXPECT_EQ(puzzle.find("FERRET"), std::string::npos) << puzzle;
  const std::string key = PageText("c.pdf", 2);
  EXPECT_TRUE(key.starts_with("ANSWER KEY \u2013 Year 4 animals")) << key;
  EXPECT_NE(key.find("1. BADGER \u2013 digs setts: black and white 2. EAGLE \u2013 a large bird"),
            std::string::npos)
      << key;
  EXPECT_NE(key.find("4. OTTER \u2013 A river animal"), std::string::npos) << key;
  ExpectSameGrid("c.pdf", 1, 2);

  // The same list without --clues is an ordinary puzzle of its words.
  ASSERT_EQ(Run({"--puzzle", "animals.txt", "--seed", "3", "--output", "w.pdf"}).status, 0);
  const std::string words = PageText("w.pdf", 1);
  for (const char* word : {"BADGER", "EAGLE", "FERRET", "OTTER"}) {
    EXPECT_NE(words.find(word), std::string::npos) << word;
  }
}

// --clues on a word file, or on a clue list whose lines give no clue, is a usage
// error that says why, and nothing is written.
TEST_F(SheetOptionsTest, CluesWithoutAClueListIsAUsageError) {
  PutFile("bare.txt", "OTTER:\nBADGER\t \n");
  for (const char* list : {"SPORTS.Q_R", "bare.txt"}) {
    ProgramResult run = Run({"--puzzle", list, "--clues", "--output", "c.pdf"});
    EXPECT_EQ(run.status, 2) << list;
    EXPECT_NE(run.err.find("--clues needs a clue list"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "c.pdf"));
  }
}

// Without a bank the puzzle says how many words there are and lists none; the key
// lists them all, its grid where the puzzle's is. With a message the puzzle gives a
// line to write it on and the key shows it.
TEST_F(SheetOptionsTest, NoBankCountsTheWordsAndTheMessageGetsALine) {
  ASSERT_EQ(Run({"--puzzle", "SPORTS.Q_R", "--no-bank", "--key", "--seed", "5", "--message",
                 "Well done", "--output", "n.pdf"})
                .status,
            0);
  const std::string puzzle = PageText("n.pdf", 1);
  EXPECT_NE(puzzle.find("17 words are hidden in this puzzle."), std::string::npos) << puzzle;
  EXPECT_NE(puzzle.find("spell a hidden message: ____"), std::string::npos) << puzzle;
  EXPECT_EQ(puzzle.find("WELL DONE"), std::string::npos) << puzzle;
  for (const std::string& word : SortedWords((dir_ / "SPORTS.Q_R").string())) {
    EXPECT_EQ(puzzle.find(word), std::string::npos) << word;
  }
  const std::string key = PageText("n.pdf", 2);
  EXPECT_NE(key.find("ARCHERY BADMINTON"), std::string::npos) << key;
  EXPECT_NE(key.find("Hidden message: WELL DONE"), std::string::npos) << key;
  ExpectSameGrid("n.pdf", 1, 2);

  // Sixty words fill the key's page, and the puzzle's grid is sized to match it.
  std::ifstream list(std::string(QUILLORAMA_SOURCE_DIR) + "/bench/lists/w60mix.txt");
  std::vector<std::string> words;
  for (std::string word; std::getline(list, word);) words.push_back(word);
  PutDense(words);
  ASSERT_EQ(Run({"--puzzle", "DENSE.Q_R", "--no-bank", "--key", "--seed", "5", "--output", "d.pdf"})
                .status,
            0);
  ExpectSameGrid("d.pdf", 1, 2);
}

// Two puzzles a page, and their keys likewise from a page of their own; a side too
// large for half a page is a usage error naming the option.
TEST_F(SheetOptionsTest, TwoPuzzlesAPageAndTheirKeysLikewise) {
  ASSERT_EQ(Run({"--puzzle", "SPORTS.Q_R", "--per-page", "2", "--side", "12", "--count", "3",
                 "--key", "--seed", "7", "--output", "p.pdf"})
                .status,
            0);
  EXPECT_EQ(Info("p.pdf")["Pages"], "4");
  const std::string first = PageText("p.pdf", 1);
  for (const char* text : {"seed 7", "puzzle 1 of 3", "seed 8", "puzzle 2 of 3"}) {
    EXPECT_NE(first.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(GridCells(Words("p.pdf", 1)).size(), 24u);
  EXPECT_NE(PageText("p.pdf", 2).find("puzzle 3 of 3"), std::string::npos);
  EXPECT_NE(PageText("p.pdf", 3).find("answer key 2 of 3"), std::string::npos);

  ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--per-page", "2", "--side", "21", "--seed",
                           "7", "--output", "big.pdf"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--per-page 2 has no room for a grid of side 21"), std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "big.pdf"));
}

// A family fontconfig has is embedded; one it lacks is a usage error naming it.
TEST_F(SheetOptionsTest, TheFontFamilyIsFontconfigsOrRefused) {
  ASSERT_EQ(Run({"--puzzle", "SPORTS.Q_R", "--font", "DejaVu Serif", "--output", "f.pdf"}).status,
            0);
  const std::string fonts = Tool("pdffonts", {"f.pdf"});
  EXPECT_NE(fonts.find("+DejaVuSerif-Bold"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find("DejaVuSans"), std::string::npos) << fonts;

  ProgramResult run =
      Run({"--puzzle", "SPORTS.Q_R", "--font", "Nowhere Grotesk", "--output", "g.pdf"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--font Nowhere Grotesk: fontconfig has no such family"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "g.pdf"));
}

// The key's bands are drawn opaque in the palette's colours: the rendered page holds
// each of them as it is, never a blend with the paper.
TEST_F(SheetOptionsTest, KeyBandsArePaletteColoursDrawnOpaque) {
  ASSERT_EQ(Run({"--puzzle", "SPORTS.Q_R", "--key", "--seed", "11", "--output", "k.pdf"}).status,
            0);
  sheet_test::Image image = Render("k.pdf", 2, 40);
  std::map<int, int> seen;  // palette index, pixels of exactly that colour
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned char* p =
          reinterpret_cast<const unsigned char*>(&image.rgb[3 * (y * image.width + x)]);
      for (int i = 0; i < model::kBandColourCount; ++i) {
        const model::BandColour& c = model::kBandPalette[i];
        if (std::abs(p[0] - c.r * 255) < 2.5 && std::abs(p[1] - c.g * 255) < 2.5 &&
            std::abs(p[2] - c.b * 255) < 2.5) {
          ++seen[i];
        }
      }
    }
  }
  EXPECT_GE(seen.size(), 4u);
  for (const auto& [index, pixels] : seen) EXPECT_GT(pixels, 40) << "colour " << index;
}

// A 5 x 5 puzzle of three words takes most of the page's width, its bank words set
// larger than a full list's.
TEST_F(SheetOptionsTest, ASmallListFillsThePage) {
  PutFile("THREE.Q_R", "\"CAT\"\r\n\"DOG\"\r\n\"HORSE\"\r\n");
  ASSERT_EQ(
      Run({"--puzzle", "THREE.Q_R", "--side", "5", "--seed", "2", "--output", "t.pdf"}).status, 0);
  std::vector<sheet_test::Word> words = Words("t.pdf", 1);
  auto cells = GridCells(words);
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_GT(cells[0].back().x1 - cells[0].front().x0, 0.6 * 595);
  auto horse = std::find_if(words.begin(), words.end(),
                            [](const sheet_test::Word& w) { return w.text == "HORSE"; });
  ASSERT_NE(horse, words.end());
  EXPECT_GT(horse->height(), 1.3 * 13);
}

}  // namespace
