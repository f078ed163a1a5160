// The shape search on its own: every puzzle it finds keeps the placement's rules
// over a table of shapes, lists and rules, a seed finds one puzzle, and the key poll
// and the bound on its starts end it.
#include "model/shape_search.h"

#include <string>
#include <vector>

#include "console/random.h"
#include "generate_fixture.h"
#include "model/grid_outline.h"
#include "model/placement.h"
#include "model/puzzle.h"
#include "model/shapes.h"
#include "support/bench_lists.h"

namespace {

using model::PassResult;

// What the search reports, and a break after a given number of key polls.
class Recorder : public model::PlacementObserver {
 public:
  explicit Recorder(long break_at = -1) : break_at_(break_at) {}
  void PassBegun() override { ++passes; }
  void WordBegun(int w) override { words.push_back(w); }
  void WordEnded(bool placed) override { ended.push_back(placed); }
  void CellPlaced(int r, int c) override { cells.push_back({r, c}); }
  bool BreakRequested() override { return ++polls == break_at_; }

  int passes = 0;
  long polls = 0;
  std::vector<int> words;
  std::vector<bool> ended;
  std::vector<std::array<int, 2>> cells;

 private:
  long break_at_;
};

class ShapeSearchTest : public testing_support::ScreenTest {
 protected:
  void TearDown() override {
    model::SetStartOutline({});
    ScreenTest::TearDown();
  }

  // Loads the list's first words into a shape of side with the rules, seeded.
  model::ProgramState& Prepare(const std::string& shape, const std::string& list, int words,
                               int side, int directions, int no_crossings, std::uint32_t seed) {
    std::vector<std::string> all = testing_support::ReadList(std::string(QUILLORAMA_SOURCE_DIR) +
                                                             "/bench/lists/" + list + ".txt");
    all.resize(words);
    model::GridOutline outline;
    outline.shape = model::ShapeNamed(shape);
    model::SetStartOutline(outline);
    testing_support::LoadWorkload({all, side, directions, 0});
    model::ProgramState& s = model::state();
    s.rules.no_crossings = no_crossings;
    console::SeedRandom(seed);
    model::PreparePuzzle(s);
    return s;
  }

  PassResult Search(model::ProgramState& s, Recorder& recorder, int restarts, int kept = 0) {
    model::PlacementCounters counters;
    return model::ShapeSearch(s.grid, s.hidden, s.rules, console::Generator(), recorder, counters)
        .Run(kept, restarts);
  }
};

struct Case {
  const char* shape;
  const char* list;
  int words;
  int side;
  int directions;
  int no_crossings;
};

TEST_F(ShapeSearchTest, EveryWordLiesOnShapeCellsInAnAllowedDirectionAndReadsBack) {
  const Case cases[] = {
      {"heart", "w31x12", 19, 21, model::kAllDirections, 0},
      {"heart", "w31x12", 12, 21, model::kAllDirections, 1},
      {"heart", "w20x10", 20, 21, model::LevelDirections(1), 0},
      {"star", "w10x6", 10, 15, model::kAllDirections, 0},
      {"circle", "w20x10", 14, 19, model::LevelDirections(2), 1},
      {"diamond", "w15x8", 15, 19, model::kAllDirections, 0},
      {"hexagon", "w20x10", 20, 19, model::kAllDirections, 0},
  };
  for (const Case& k : cases) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(std::string(k.shape) + " " + k.list + " " + std::to_string(k.words) + " seed " +
                   std::to_string(seed));
      model::ProgramState& s =
          Prepare(k.shape, k.list, k.words, k.side, k.directions, k.no_crossings, seed);
      Recorder recorder;
      ASSERT_EQ(Search(s, recorder, 1000), PassResult::kPlaced);
      EXPECT_EQ(recorder.passes, 1);
      EXPECT_EQ(recorder.ended, std::vector<bool>(s.hidden.count, true));
      std::vector<std::vector<int>> words_on(s.grid.height(), std::vector<int>(s.grid.width()));
      std::size_t reported = 0;
      for (int w = 1; w <= s.hidden.count; ++w) {
        const model::WordPlace place = s.grid.place(w);
        const int len = s.hidden.lengths[w];
        ASSERT_TRUE(k.directions & model::DirectionBit(place.direction));
        const model::StartRange range =
            model::StartRangeOf(place.direction, len, s.grid.width(), s.grid.height());
        EXPECT_TRUE(model::Within(range, place.row, place.col));
        const model::Direction& step = model::kDirections[place.direction];
        for (int i = 0; i < len; ++i) {
          const int r = place.row + i * step.row_step;
          const int c = place.col + i * step.col_step;
          ASSERT_TRUE(s.grid.InPuzzle(r, c));
          EXPECT_EQ(s.grid.at(r, c), s.hidden.letters[w][i + 1]);
          ++words_on[r][c];
          ASSERT_LT(reported, recorder.cells.size());
          EXPECT_EQ(recorder.cells[reported++], (std::array<int, 2>{r, c}));
        }
      }
      EXPECT_EQ(reported, recorder.cells.size());
      if (k.no_crossings) {
        for (const std::vector<int>& row : words_on) {
          for (int n : row) EXPECT_LE(n, 1);
        }
      }
    }
  }
}

TEST_F(ShapeSearchTest, ASeedFindsOnePuzzle) {
  std::vector<std::string> first;
  for (int run = 0; run < 2; ++run) {
    model::ProgramState& s = Prepare("heart", "w31x12", 19, 21, model::kAllDirections, 0, 7);
    Recorder recorder;
    ASSERT_EQ(Search(s, recorder, 1000), PassResult::kPlaced);
    generate_test::CompleteGrid();
    if (run == 0) {
      first = generate_test::GridRows();
    } else {
      EXPECT_EQ(generate_test::GridRows(), first);
    }
  }
}

// The dense list's 31 words hold 372 letters, more than a heart's 293 cells.
TEST_F(ShapeSearchTest, TheKeyPollBreaksAndTheLastStartEndsASearchThatCannotSucceed) {
  model::ProgramState& s = Prepare("heart", "w31x12", 31, 21, model::kAllDirections, 0, 1);
  Recorder breaking(50);
  EXPECT_EQ(Search(s, breaking, 1000000), PassResult::kBreak);
  EXPECT_EQ(breaking.polls, 50);
  EXPECT_EQ(breaking.ended, std::vector<bool>{false});
  Recorder bounded;
  EXPECT_EQ(Search(s, bounded, 3), PassResult::kFailed);
  EXPECT_EQ(bounded.ended, std::vector<bool>{false});
}

TEST_F(ShapeSearchTest, TheKeptWordsStayWhereTheyWereAndTheOthersMove) {
  model::ProgramState& s = Prepare("heart", "w31x12", 19, 21, model::kAllDirections, 0, 2);
  Recorder first;
  ASSERT_EQ(Search(s, first, 1000), PassResult::kPlaced);
  const model::Grid before = s.grid;
  Recorder again;
  ASSERT_EQ(Search(s, again, 1000, 5), PassResult::kPlaced);
  int moved = 0;
  for (int w = 1; w <= s.hidden.count; ++w) {
    if (w <= 5) {
      EXPECT_EQ(s.grid.place(w), before.place(w)) << "word " << w;
    }
    moved += !(s.grid.place(w) == before.place(w));
    const model::WordPlace place = s.grid.place(w);
    const model::Direction& step = model::kDirections[place.direction];
    for (int i = 0; i < s.hidden.lengths[w]; ++i) {
      EXPECT_EQ(s.grid.at(place.row + i * step.row_step, place.col + i * step.col_step),
                s.hidden.letters[w][i + 1])
          << "word " << w << " letter " << i + 1;
    }
  }
  EXPECT_GT(moved, 0);
  EXPECT_EQ(again.cells.size(), first.cells.size());
}

// The dense list's first 19 words fail the passes in a heart at seed 1: a failed
// pass hands its words to the search, which places them.
TEST_F(ShapeSearchTest, PassesThatKeepFailingInAShapeHandOverToTheSearch) {
  Prepare("heart", "w31x12", 19, 21, model::kAllDirections, 0, 1);
  ASSERT_EQ(generate_test::PlaceWithPasses(), PassResult::kPlaced);
  EXPECT_GT(generate_test::Counters().passes, 32);
  EXPECT_LT(generate_test::Counters().passes, 100);
}

// The fair placement keeps its passes: in a heart they fail again and again, and not
// one hands its words to the search, whose failed start ends its first word unplaced.
TEST_F(ShapeSearchTest, TheFairPlacementNeverReachesTheSearch) {
  model::ProgramState& s = Prepare("heart", "w31x12", 20, 21, model::kAllDirections, 0, 1);
  s.rules.balanced = 1;
  // Breaks at the 200th pass; counts the passes before it whose first word found no
  // place.
  class FirstWords : public Recorder {
   public:
    void PassBegun() override { ++passes; }
    void WordEnded(bool placed) override {
      if (!seen_first_ && passes < 200) unplaced_first += !placed;
      seen_first_ = true;
    }
    void WordBegun(int w) override { seen_first_ = w != 1 && seen_first_; }
    bool BreakRequested() override { return passes >= 200; }
    int unplaced_first = 0;

   private:
    bool seen_first_ = false;
  } observer;
  model::Placer placer(s.grid, s.hidden, s.rules, console::Generator(), observer);
  EXPECT_EQ(placer.PlaceWithPasses(s.attempt_budget), PassResult::kBreak);
  EXPECT_EQ(observer.passes, 200);
  EXPECT_EQ(observer.unplaced_first, 0);
}

}  // namespace
