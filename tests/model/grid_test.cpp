// The model's grid, its placement and completion as values, with no screen: a grid's
// puzzle cells, filler marks and reset; what a run tells its observer and when it
// polls; cells outside the puzzle; the sort of a text list.
#include "model/grid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "console/random.h"
#include "model/filler.h"
#include "model/placement.h"
#include "model/selection.h"
#include "model/words.h"

namespace {

TEST(GridTest, ASquareIsAllPuzzleAndEmptyAndAResetClearsTheFillerMarks) {
  model::Grid grid = model::Grid::Square(4);
  EXPECT_EQ(grid.width(), 4);
  EXPECT_EQ(grid.height(), 4);
  EXPECT_EQ(grid.EmptyCount(), 16);
  EXPECT_TRUE(grid.InPuzzle(3, 3));
  EXPECT_EQ(grid.at(2, 1), model::kEmptyLetter);
  grid.at(0, 0) = 'Q';
  grid.SetFiller(1, 2, true);
  grid.SetInPuzzle(3, 3, false);
  EXPECT_EQ(grid.EmptyCount(), 14);
  EXPECT_EQ(grid.at(3, 3), model::kNoCell);
  EXPECT_TRUE(grid.IsFiller(1, 2));
  grid.Clear();
  EXPECT_EQ(grid.at(0, 0), model::kEmptyLetter);
  EXPECT_FALSE(grid.IsFiller(1, 2));
  EXPECT_FALSE(grid.InPuzzle(3, 3));  // a hole stays a hole
  grid.Reset(6, 5);
  EXPECT_EQ(grid.EmptyCount(), 30);
  EXPECT_TRUE(grid.InPuzzle(4, 5));
  EXPECT_FALSE(grid.InPuzzle(5, 0));
}

// Records what a run tells it; breaks at poll number break_at (0: never).
class Recorder : public model::PlacementObserver, public model::FillObserver {
 public:
  explicit Recorder(int break_at = 0) : break_at_(break_at) {}
  void PassBegun() override { events.push_back("pass"); }
  void WordBegun(int w) override { events.push_back("word " + std::to_string(w)); }
  void WordEnded(bool placed) override { events.push_back(placed ? "placed" : "not placed"); }
  void CellPlaced(int r, int c) override { cells.push_back(r * 100 + c); }
  bool BreakRequested() override { return ++polls == break_at_; }
  void CellFilled(int r, int c) override { filled.push_back(r * 100 + c); }

  std::vector<std::string> events;
  std::vector<int> cells;
  std::vector<int> filled;
  int polls = 0;

 private:
  int break_at_;
};

model::HiddenWords Hidden(const std::vector<std::string>& words) {
  model::TextList list;
  for (size_t i = 0; i < words.size(); ++i) list[i + 1] = words[i];
  model::HiddenWords hidden;
  model::OrderForPlacement(list, static_cast<int>(words.size()), hidden);
  return hidden;
}

TEST(PlacerTest, TellsEachPassWordAndCellInTurn) {
  model::Grid grid = model::Grid::Square(6);
  const model::HiddenWords hidden = Hidden({"CAT", "HORSE"});
  console::RandomSource random(9);
  Recorder recorder;
  model::Placer placer(grid, hidden, model::PuzzleRules{}, random, recorder);
  int budget = model::StartBudget(6, 8);
  ASSERT_EQ(placer.PlaceWithPasses(budget), model::PassResult::kPlaced);
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"pass", "word 1", "placed", "word 2", "placed"}));
  ASSERT_EQ(recorder.cells.size(), 8u);
  // Each placed cell holds its word's letter, read from the word's place.
  const model::WordPlace& place = grid.place(1);
  const model::Direction& step = model::kDirections[place.direction];
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(grid.at(place.row + k * step.row_step, place.col + k * step.col_step), "HORSE"[k]);
    EXPECT_EQ(recorder.cells[k],
              (place.row + k * step.row_step) * 100 + place.col + k * step.col_step);
  }
  EXPECT_EQ(
      grid.EmptyCount(),
      36 - static_cast<int>(std::set<int>(recorder.cells.begin(), recorder.cells.end()).size()));
}

TEST(PlacerTest, PollsAtTheFirstCandidateAndEverySixtyFourAfter) {
  // A full 8 x 8 grid and left to right only: 201 random candidates (the budget and
  // the one past it), poll at candidates 1, 65, 129 and 193, then a scan of 8 rows of
  // 5 start cells that never reaches the next poll. A break at the second poll ends
  // the search at candidate 65.
  const model::HiddenWords hidden = Hidden({"ABC"});
  const model::PuzzleRules across{model::DirectionBit(7), 0};
  for (int break_at : {0, 2}) {
    model::Grid grid = model::Grid::Square(8);
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) grid.at(r, c) = 'Z';
    }
    console::RandomSource random(3);
    Recorder recorder(break_at);
    model::Placer placer(grid, hidden, across, random, recorder);
    const model::PassResult result = placer.PlaceAllWords(200);
    EXPECT_EQ(result, break_at ? model::PassResult::kBreak : model::PassResult::kFailed);
    EXPECT_EQ(recorder.polls, break_at ? 2 : 4);
    EXPECT_EQ(placer.counters().candidates, break_at ? 65 : 201 + 40);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"word 1", "not placed"}));
  }
}

TEST(PlacerTest, NoLetterGoesOutsideThePuzzle) {
  // A 5 x 5 grid whose middle row is no part of the puzzle: words go above or below.
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    model::Grid grid = model::Grid::Square(5);
    for (int c = 0; c < 5; ++c) grid.SetInPuzzle(2, c, false);
    const model::HiddenWords hidden = Hidden({"CAT", "DOG"});
    console::RandomSource random(seed);
    Recorder recorder;
    model::Placer placer(grid, hidden, model::PuzzleRules{}, random, recorder);
    int budget = 5;
    ASSERT_EQ(placer.PlaceWithPasses(budget), model::PassResult::kPlaced) << "seed " << seed;
    for (int cell : recorder.cells) EXPECT_NE(cell / 100, 2) << "seed " << seed;
    model::CompleteGrid(grid, random, {}, &recorder);
    for (int cell : recorder.filled) EXPECT_NE(cell / 100, 2) << "seed " << seed;
    EXPECT_EQ(grid.EmptyCount(), 0);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.at(2, c), model::kNoCell);
  }
}

TEST(CompleteGridTest, TheMessageTakesTheFirstEmptyCellsAndDrawsNothingFromTheGenerator) {
  model::Grid grid = model::Grid::Square(3);
  grid.at(0, 0) = 'Q';
  console::RandomSource random(4);
  console::RandomSource same(4);
  Recorder recorder;
  model::CompleteGrid(grid, random, "HI", &recorder);
  EXPECT_EQ(grid.at(0, 1), 'H');
  EXPECT_EQ(grid.at(0, 2), 'I');
  EXPECT_FALSE(grid.IsFiller(0, 0));
  EXPECT_TRUE(grid.IsFiller(0, 1));
  EXPECT_EQ(recorder.filled, (std::vector<int>{1, 2, 100, 101, 102, 200, 201, 202}));
  for (int i = 0; i < 6; ++i) same.Next();  // the six random letters
  EXPECT_EQ(random.Next(), same.Next());
}

TEST(SortWordsTest, SortsEntriesOneToNOnly) {
  model::TextList list;
  list[0] = "ZZZ";
  list[1] = "DOG";
  list[2] = "CATS";
  list[3] = "B1";
  list[4] = "CAT";
  list[5] = "AAA";  // above n: untouched
  model::SortWords(list, 4);
  EXPECT_EQ(list[0], "ZZZ");
  EXPECT_EQ(list[1], "B1");
  EXPECT_EQ(list[2], "CAT");
  EXPECT_EQ(list[3], "CATS");
  EXPECT_EQ(list[4], "DOG");
  EXPECT_EQ(list[5], "AAA");
  model::TextList one;
  one[1] = "B";
  one[2] = "A";
  model::SortWords(one, 1);
  EXPECT_EQ(one[1], "B");
}

}  // namespace
