// Breaking second readings on small hand-made grids: filler that spells a word again
// is drawn anew, the message's cells are kept, and a second reading on words' own
// letters alone cannot be broken.
#include "model/fair_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/fair_placement.h"

namespace {

// A grid of the rows ('.' for a filler cell, which takes the letter below it in
// filler) with words placed as given, each (word, row, col, direction code).
struct Placed {
  std::string word;
  int row, col, direction;
};
model::Grid MakeGrid(const std::vector<std::string>& rows, const std::vector<std::string>& filler,
                     const std::vector<Placed>& placed, model::HiddenWords& hidden) {
  model::Grid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int r = 0; r < grid.height(); ++r) {
    std::uint32_t mask = 0;
    for (int c = 0; c < grid.width(); ++c) {
      const bool fill = rows[r][c] == '.';
      grid.at(r, c) = static_cast<model::Letter>(fill ? filler[r][c] : rows[r][c]);
      mask |= static_cast<std::uint32_t>(fill) << c;
    }
    grid.AddFillerRow(r, mask);
  }
  hidden.count = static_cast<int>(placed.size());
  for (int w = 1; w <= hidden.count; ++w) {
    hidden.words[w] = placed[w - 1].word;
    grid.place(w) = {placed[w - 1].row, placed[w - 1].col, placed[w - 1].direction};
  }
  return grid;
}

std::vector<std::string> Rows(const model::Grid& grid) {
  std::vector<std::string> rows(grid.height(), std::string(grid.width(), ' '));
  for (int r = 0; r < grid.height(); ++r) {
    for (int c = 0; c < grid.width(); ++c) rows[r][c] = static_cast<char>(grid.at(r, c));
  }
  return rows;
}

// Counts the cells redrawn.
class Counting : public model::FillObserver {
 public:
  void CellFilled(int, int) override { ++cells; }
  int cells = 0;
};

TEST(FairFill, FillerSpellingAWordAgainIsDrawnAnew) {
  model::HiddenWords hidden;
  model::Grid grid = MakeGrid({"CAT..", ".....", "....."}, {"     ", "XTACX", "QQQQQ"},
                              {{"CAT", 0, 0, 7}}, hidden);
  ASSERT_EQ(model::Readings(Rows(grid), "CAT").size(), 2u);  // TAC read backwards
  console::RandomSource random(5);
  Counting observer;
  EXPECT_TRUE(model::BreakSecondReadings(grid, hidden, random, 0, &observer));
  EXPECT_EQ(model::Readings(Rows(grid), "CAT").size(), 1u);
  EXPECT_GE(observer.cells, 3);
  EXPECT_EQ(Rows(grid)[0].substr(0, 3), "CAT");
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(grid.IsFiller(1, c));
}

// The message's cells come first in row order; a second reading lying on them alone
// may not be broken, but one crossing a later filler cell may.
TEST(FairFill, MessageCellsAndWordsLettersAreKept) {
  model::HiddenWords hidden;
  model::Grid grid = MakeGrid({"...", "DOG"}, {"DOG", "   "}, {{"DOG", 1, 0, 7}}, hidden);
  console::RandomSource random(1);
  EXPECT_FALSE(model::BreakSecondReadings(grid, hidden, random, 3));
  EXPECT_EQ(Rows(grid)[0], "DOG");
  EXPECT_TRUE(model::BreakSecondReadings(grid, hidden, random, 2));
  EXPECT_EQ(model::Readings(Rows(grid), "DOG").size(), 1u);
  EXPECT_EQ(Rows(grid)[0].substr(0, 2), "DO");

  // CAT, hidden on the second row, reads again inside CATS on the first.
  model::HiddenWords nested;
  model::Grid inside =
      MakeGrid({"CATS", "CAT."}, {"    ", "   Q"}, {{"CATS", 0, 0, 7}, {"CAT", 1, 0, 7}}, nested);
  EXPECT_FALSE(model::BreakSecondReadings(inside, nested, random, 0));
}

}  // namespace
