// Shaped and rectangular grids through the real program: the text layout of a
// rectangle and of a heart, the grid too small or past its cells without crossings
// ending at once with status 1 and its one line, and bad outlines with status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/sports_folder.h"
#include "cli/command_line.h"

namespace {

using testing_support::ProgramResult;

class ShapedBinaryTest : public testing_support::SportsFolderTest {};

// The grid rows of a text page: the lines between the title's blank line and the
// blank line before the word count.
std::vector<std::string> GridLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<std::string> grid;
  for (size_t i = 2; i < lines.size() && lines[i].find_first_not_of(" \r") != std::string::npos;
       ++i) {
    grid.push_back(lines[i]);
  }
  return grid;
}

TEST_F(ShapedBinaryTest, ARectangleAndAHeartInTheTextLayout) {
  ProgramResult wide =
      Run({"--puzzle", "SPORTS.Q_R", "--seed", "4", "--width", "21", "--height", "13"});
  ASSERT_EQ(wide.status, 0) << wide.err;
  const std::vector<std::string> rows = GridLines(wide.out);
  ASSERT_EQ(rows.size(), 13u) << wide.out;
  const size_t left = rows[0].find_first_not_of(' ');
  for (const std::string& row : rows) {
    // The blanks, then a letter and a blank for each of the 21 cells, and CR.
    ASSERT_EQ(row.size(), left + 42 + 1) << row;
    for (size_t c = 0; c < 21; ++c) EXPECT_TRUE(std::isupper(row[left + 2 * c])) << row;
  }

  ProgramResult heart =
      Run({"--puzzle", "SPORTS.Q_R", "--seed", "4", "--shape", "heart", "--side", "15"});
  ASSERT_EQ(heart.status, 0) << heart.err;
  const std::vector<std::string> shaped = GridLines(heart.out);
  ASSERT_EQ(shaped.size(), 15u) << heart.out;
  // Every row as long as the others, holes blank: the corners, and the cells the
  // mirror of a blank one.
  size_t edge = std::string::npos;
  for (const std::string& row : shaped) edge = std::min(edge, row.find_first_not_of(" "));
  for (const std::string& row : shaped) {
    ASSERT_EQ(row.size(), edge + 30 + 1) << row;
    for (size_t c = 0; c < 15; ++c) {
      EXPECT_EQ(std::isupper(row[edge + 2 * c]) != 0, std::isupper(row[edge + 28 - 2 * c]) != 0)
          << row;
    }
  }
  for (size_t r : {0, 14}) {
    EXPECT_EQ(shaped[r][edge], ' ');
    EXPECT_EQ(shaped[r][edge + 28], ' ');
  }
}

TEST_F(ShapedBinaryTest, GridsThatCanNeverTakeTheWordsEndAtOnce) {
  std::ofstream(dir_ / "FOUR.Q_R") << "ABLE,BACK,CALM,DARK,EACH,FACE,GAME,HALF,IDEA,JUMP,KEEP,"
                                      "LAKE,MAKE\r\n";
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--puzzle", "SPORTS.Q_R", "--shape", "diamond", "--side", "10", "--timeout", "1"},
       "quillorama: the grid has 60 cells and the words' 110 letters need 110; try a larger side "
       "or fewer words"},
      {{"--puzzle", "SPORTS.Q_R", "--width", "21", "--height", "3", "--timeout", "1"},
       "quillorama: the grid has 63 cells and the words' 110 letters need 110; try a larger side "
       "or fewer words"},
      {{"--puzzle", "SPORTS.Q_R", "--width", "9", "--height", "21", "--directions", "e",
        "--timeout", "1"},
       "quillorama: the longest word has 9 letters; the grid's longest line of cells holds 8; "
       "try a larger side or fewer words"},
      {{"--puzzle", "FOUR.Q_R", "--side", "7", "--no-crossings", "--timeout", "1"},
       "quillorama: 52 letters without crossings need 52 cells; the grid has 49; try a larger side "
       "or fewer words"},
  };
  for (const Case& c : cases) {
    ProgramResult run = Run(c.args);
    SCOPED_TRACE(c.args[2]);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillorama: seed " + run.err.substr(17, run.err.find('\n') - 17) + "\n" +
                           c.message + "\n");
  }
}

TEST_F(ShapedBinaryTest, BadOutlinesAreUsageErrors) {
  std::ofstream(dir_ / "bad.txt") << "##\n#?\n";
  std::ofstream(dir_ / "none.txt") << "..\n";
  const std::vector<std::string> shapes = {"--shape", "blob"};
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--shape", "blob"},
       "--shape: unknown shape 'blob'; use circle, diamond, heart, star, triangle, hexagon, "
       "octagon, tree"},
      {{"--width", "22"}, "--width must be a number from 3 to 21"},
      {{"--height", "2"}, "--height must be a number from 3 to 21"},
      {{"--shape", "star", "--mask", "bad.txt"}, "--shape and --mask cannot be given together"},
      {{"--mask", "bad.txt"}, "--mask: line 2: '?' in column 2 is neither # (a cell) nor . (none)"},
      {{"--mask", "none.txt"}, "--mask: lines 1 to 1: no cell (#) in the picture"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--puzzle", "SPORTS.Q_R"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProgramResult run = Run(args);
    SCOPED_TRACE(c.args[1]);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quillorama: " + c.message + "\n" + cli::kUsageText);
    // The full-screen program refuses them the same way, before the terminal is set up.
    ProgramResult screen = Run(c.args);
    EXPECT_EQ(screen.status, 2);
    EXPECT_EQ(screen.out, "");
  }
}

}  // namespace
