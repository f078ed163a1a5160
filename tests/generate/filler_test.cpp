// Grid completion: filler letters and their frequencies, filler marks, row texts.
#include "model/filler.h"

#include <array>

#include "console/random.h"
#include "generate_fixture.h"
#include "model/placement.h"
#include "model/puzzle.h"

namespace {

using generate_test::GridRows;
using generate_test::SetGridRows;
using generate_test::SetWords;
using testing_support::ScreenTest;

class CompletionTest : public ScreenTest {
 protected:
  model::ProgramState& s = model::state();
};

TEST_F(CompletionTest, CoveredGridGetsNoFillerButEveryRowText) {
  SetWords({"ABC"}, 3);
  model::PreparePuzzle(s);
  SetGridRows({"ABC", "DEF", "GHI"});
  s.row_text[1] = "stale";
  s.row_text[23] = "stale";
  console::SeedRandom(5);
  generate_test::CompleteGrid();
  float next = console::Random();
  console::SeedRandom(5);
  EXPECT_EQ(console::Random(), next) << "a random letter was drawn";
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(s.grid.IsFiller(r, c));
  }
  EXPECT_EQ(s.row_text[10], std::string(15, ' ') + "A B C ");
  EXPECT_EQ(s.row_text[12], std::string(15, ' ') + "G H I ");
  EXPECT_EQ(s.row_text[1], "");
  EXPECT_EQ(s.row_text[23], "");
}

TEST_F(CompletionTest, RowTextHoldsFifteenBlanksAndAPairPerCell) {
  for (int side : {3, 12, 21}) {
    SetWords({"ABC"}, side);
    model::PreparePuzzle(s);
    s.grid.Clear();
    generate_test::CompleteGrid();
    for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
      const std::string& line = s.row_text[y];
      ASSERT_EQ(line.size(), 15u + 2 * side) << "side " << side;
      for (int k = 0; k < side; ++k) {
        EXPECT_EQ(line[15 + 2 * k], s.grid.at(y - s.grid_top, k));
        EXPECT_EQ(line[16 + 2 * k], ' ');
      }
    }
    EXPECT_EQ(s.row_text[s.grid_top - 1], "");
    EXPECT_EQ(s.row_text[s.grid_bottom + 1], "");
  }
}

TEST_F(CompletionTest, FillerMakesAAndZHalfAsFrequent) {
  std::array<int, 26> counts{};
  int cells = 0;
  console::SeedRandom(11);
  for (int round = 0; round < 100; ++round) {
    SetWords({"ABC"}, 21);
    model::PreparePuzzle(s);
    s.grid.Clear();
    s.grid.at(0, 0) = 'Q';
    generate_test::CompleteGrid();
    EXPECT_FALSE(s.grid.IsFiller(0, 0));
    EXPECT_TRUE(s.grid.IsFiller(20, 20));
    for (const std::string& row : GridRows()) {
      for (char ch : row) {
        ASSERT_TRUE(ch >= 'A' && ch <= 'Z') << int(ch);
        ++counts[ch - 'A'];
        ++cells;
      }
    }
  }
  for (int i = 0; i < 26; ++i) {
    double share = static_cast<double>(counts[i]) / cells;
    if (i == 0 || i == 25) {
      EXPECT_NEAR(share, 1.0 / 50, 0.004) << char('A' + i);
    } else {
      EXPECT_NEAR(share, 1.0 / 25, 0.005) << char('A' + i);
    }
  }
}

}  // namespace
