// Word placement with the random stream under the test's control: the order, the
// geometry, the budget, the bounds, the scan, the fit test, the key poll and passes.
#include "model/placement.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/random.h"
#include "generate_fixture.h"
#include "model/directions.h"
#include "model/puzzle.h"
#include "model/shapes.h"

namespace {

using generate_test::FindWord;
using generate_test::GridRows;
using generate_test::Placement;
using generate_test::SetGridRows;
using generate_test::SetWords;
using model::PassResult;
using testing_support::ScreenTest;

class PlacementTest : public ScreenTest {
 protected:
  model::ProgramState& s = model::state();

  // Prepares a run and an empty grid for words at side, seeded with seed.
  void Prepare(std::initializer_list<const char*> words, int side, std::uint32_t seed = 1) {
    SetWords(words, side);
    model::PreparePuzzle(s);
    s.grid.Clear();
    console::SeedRandom(seed);
  }
};

TEST_F(PlacementTest, GeometryCentresTheGridLeftOfThePanel) {
  struct Case {
    int side, top, left;
  };
  for (Case c : {Case{3, 10, 10}, Case{4, 10, 10}, Case{5, 9, 9}, Case{6, 8, 8}, Case{9, 7, 7},
                 Case{10, 6, 6}, Case{13, 5, 5}, Case{14, 4, 4}, Case{17, 3, 3}, Case{18, 2, 2},
                 Case{21, 2, 1}}) {
    SetWords({"CAT"}, c.side);
    model::PreparePuzzle(s);
    EXPECT_EQ(s.grid_side, c.side);
    EXPECT_EQ(s.grid_top, c.top) << "side " << c.side;
    EXPECT_EQ(s.grid_left, c.left) << "side " << c.side;
    EXPECT_EQ(s.grid_bottom, c.top + c.side - 1);
    EXPECT_EQ(s.grid_right, c.left + c.side - 1);
  }
}

TEST_F(PlacementTest, BudgetIsTheFreeCellsLessOneOrThreeWhenNoneAreLeft) {
  struct Case {
    int side, letters, budget;
  };
  for (Case c :
       {Case{4, 15, 3}, Case{4, 16, 3}, Case{4, 14, 1}, Case{6, 11, 24}, Case{21, 372, 68}}) {
    SetWords({"CAT"}, c.side);
    s.selected_letters = c.letters;
    model::PreparePuzzle(s);
    EXPECT_EQ(s.attempt_budget, c.budget) << "side " << c.side << ", " << c.letters;
  }
}

TEST_F(PlacementTest, LongestFirstAndEqualLengthsInListOrder) {
  s.max_word_len = 12;
  SetWords({"CAT", "DOG", "HORSE", "EMU", "ZEBRA", "OWL"}, 8);
  model::PreparePuzzle(s);
  EXPECT_EQ(s.max_word_len, 5);
  std::vector<std::string> order(s.hidden.words.begin() + 1, s.hidden.words.begin() + 7);
  EXPECT_EQ(order, (std::vector<std::string>{"HORSE", "ZEBRA", "CAT", "DOG", "EMU", "OWL"}));
  EXPECT_EQ(s.hidden.letters[1][1], 'H');
  EXPECT_EQ(s.hidden.letters[1][5], 'E');
  EXPECT_EQ(s.hidden.letters[6][3], 'L');
}

TEST_F(PlacementTest, BoundsStopDownwardAndRightwardWordsShortOfTheLastLine) {
  // Side 5, a word of 3 letters.
  struct Case {
    int d, r, c;
    bool ok;
  };
  for (Case t :
       {Case{1, 2, 2, true}, Case{1, 1, 2, false}, Case{2, 4, 2, true}, Case{2, 0, 1, false},
        Case{3, 1, 2, true}, Case{3, 2, 2, false}, Case{4, 2, 0, true}, Case{4, 1, 0, false},
        Case{5, 1, 4, true}, Case{5, 2, 4, false}, Case{6, 4, 1, true}, Case{6, 4, 2, false},
        Case{7, 4, 1, true}, Case{7, 0, 2, false}, Case{8, 1, 1, true}, Case{8, 2, 1, false},
        Case{8, 1, 2, false}}) {
    EXPECT_EQ(model::InBounds(t.d, t.r, t.c, 3, 5), t.ok)
        << "code " << t.d << " at " << t.r << "," << t.c;
  }
}

TEST_F(PlacementTest, BudgetOfOneTriesTwoRandomCandidatesBeforeTheScan) {
  Prepare({"ABC"}, 5, 7);
  s.attempt_budget = 1;
  SetGridRows({"ZZZZZ", "ZZZZZ", "ZZZZZ", "ZZZZZ", "ZZZZZ"});
  EXPECT_EQ(generate_test::PlaceAllWords(), PassResult::kFailed);
  float next = console::Random();

  // Replay the stream: triples until two pass the bounds test, and nothing more.
  console::SeedRandom(7);
  for (int passed = 0; passed < 2;) {
    int d = static_cast<int>(console::Random() * 8) + 1;
    int r = static_cast<int>(console::Random() * 5);
    int c = static_cast<int>(console::Random() * 5);
    if (model::InBounds(d, r, c, 3, 5)) ++passed;
  }
  EXPECT_EQ(console::Random(), next);
}

TEST_F(PlacementTest, WordAsLongAsTheSideLiesOnlyUpOrLeftFromTheLastLine) {
  std::set<int> codes;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Prepare({"ABCD"}, 4, seed);
    ASSERT_EQ(generate_test::PlaceAllWords(), PassResult::kPlaced);
    std::vector<Placement> at = FindWord("ABCD");
    ASSERT_EQ(at.size(), 1u);
    Placement p = at[0];
    bool allowed =
        (p.d == 1 && p.r == 3 && p.c == 3) || (p.d == 2 && p.c == 3) || (p.d == 4 && p.r == 3);
    EXPECT_TRUE(allowed) << "code " << p.d << " at " << p.r << "," << p.c;
    codes.insert(p.d);
  }
  EXPECT_EQ(codes, (std::set<int>{1, 2, 4}));
}

TEST_F(PlacementTest, NoDownwardWordEndsOnTheLastRowNorRightwardOnTheLastColumn) {
  int on_last_row = 0;
  int on_last_col = 0;
  std::set<int> codes;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    Prepare({"ABC"}, 5, seed);
    ASSERT_EQ(generate_test::PlaceAllWords(), PassResult::kPlaced);
    Placement p = FindWord("ABC").at(0);
    codes.insert(p.d);
    const model::Direction& step = model::kDirections[p.d];
    int end_r = p.r + 2 * step.row_step;
    int end_c = p.c + 2 * step.col_step;
    if (step.row_step > 0) {
      EXPECT_LE(end_r, 3) << "code " << p.d << ", seed " << seed;
    }
    if (step.col_step > 0) {
      EXPECT_LE(end_c, 3) << "code " << p.d << ", seed " << seed;
    }
    on_last_row += (p.r == 4 || end_r == 4);
    on_last_col += (p.c == 4 || end_c == 4);
  }
  EXPECT_EQ(codes.size(), 8u);
  EXPECT_GT(on_last_row, 0);
  EXPECT_GT(on_last_col, 0);
}

TEST_F(PlacementTest, WordsCrossOnlyOnEqualLettersAndMayLieInsideAnother) {
  // CAT reads right to left from column 2 of the top row; every other cell blocks.
  // Without crossings, only empty cells take it.
  struct Case {
    const char* top_row;
    int no_crossings;
    PassResult result;
    const char* after;
  };
  for (Case t :
       {Case{"TACZ", 0, PassResult::kPlaced, "TACZ"}, Case{"TA.Z", 0, PassResult::kPlaced, "TACZ"},
        Case{"TAQZ", 0, PassResult::kFailed, "TAQZ"}, Case{"TACZ", 1, PassResult::kFailed, "TACZ"},
        Case{"TA.Z", 1, PassResult::kFailed, "TA.Z"},
        Case{"...Z", 1, PassResult::kPlaced, "TACZ"}}) {
    Prepare({"CAT"}, 4);
    s.rules.no_crossings = t.no_crossings;
    SetGridRows({t.top_row, "ZZZZ", "ZZZZ", "ZZZZ"});
    EXPECT_EQ(generate_test::PlaceAllWords(), t.result) << t.top_row;
    EXPECT_EQ(GridRows()[0], t.after);
  }
}

TEST_F(PlacementTest, RestrictedSetDrawsItsCodesFromTheSameStream) {
  // North and south-east: the first number picks one of the two codes.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Prepare({"ABC"}, 6, seed);
    s.rules.directions = model::DirectionBit(4) | model::DirectionBit(8);
    ASSERT_EQ(generate_test::PlaceAllWords(), PassResult::kPlaced);
    console::SeedRandom(seed);
    Placement drawn{};
    do {
      drawn.d = console::Random() < 0.5f ? 4 : 8;
      drawn.r = static_cast<int>(console::Random() * 6);
      drawn.c = static_cast<int>(console::Random() * 6);
    } while (!model::InBounds(drawn.d, drawn.r, drawn.c, 3, 6));
    EXPECT_EQ(FindWord("ABC"), std::vector<Placement>{drawn}) << "seed " << seed;
  }
}

TEST_F(PlacementTest, ScanPassesOverCodesOutsideTheSet) {
  // Down only: ABC fits down the last column alone. Left to right along the top row,
  // which the scan offers first, it would fit too.
  int scanned = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Prepare({"ABC"}, 4, seed);
    s.rules.directions = model::DirectionBit(5);
    s.attempt_budget = 1;
    SetGridRows({"....", "ZZZ.", "ZZZ.", "ZZZZ"});
    ASSERT_EQ(generate_test::PlaceAllWords(), PassResult::kPlaced);
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"...A", "ZZZB", "ZZZC", "ZZZZ"}));
    scanned += generate_test::Counters().candidates > 2;
  }
  EXPECT_GT(scanned, 0);
}

TEST_F(PlacementTest, EscEndsARunWhoseWordNoCodeOfTheSetHolds) {
  // Left to right, a word of four letters needs a side of five.
  Prepare({"ABCD"}, 4);
  s.rules.directions = model::DirectionBit(7);
  backend.set_poll_cost(0.01);
  backend.Key(terminal::kEsc, 0.5);
  EXPECT_EQ(generate_test::PlaceWithPasses(), PassResult::kBreak);
  EXPECT_GT(generate_test::Counters().passes, 1);
  EXPECT_EQ(GridRows(), std::vector<std::string>(4, "...."));
}

TEST_F(PlacementTest, EscWinsOverAFittingCandidateAndOtherKeysAreSwallowed) {
  // A key typed ahead while a tone played waits in the queue for the search.
  Prepare({"CAT", "DOG"}, 6);
  backend.Key(terminal::kEsc);
  console::Tone(100, 1);
  EXPECT_EQ(generate_test::PlaceAllWords(), PassResult::kBreak);
  EXPECT_EQ(GridRows(), std::vector<std::string>(6, "......"));

  Prepare({"CAT", "DOG"}, 6);
  Type("x");
  backend.Extended(terminal::kScanF1);
  console::Tone(100, 1);
  EXPECT_EQ(generate_test::PlaceAllWords(), PassResult::kPlaced);
  EXPECT_EQ(console::PollKeyNow(), "");
}

TEST_F(PlacementTest, EscQueuedOnceTheBudgetIsSpentBreaksTheScan) {
  // The first random candidate's poll takes the "x"; the budget then runs out with no
  // fit, and the scan's first poll, which a row of a grid this wide reaches, takes ESC.
  Prepare({"ABC"}, 10, 7);
  s.attempt_budget = 1;
  SetGridRows(std::vector<std::string>(10, "ZZZZZZZZZZ"));
  Type("x");
  backend.Key(terminal::kEsc);
  console::Tone(100, 1);
  EXPECT_EQ(generate_test::PlaceAllWords(), PassResult::kBreak);
  EXPECT_EQ(console::PollKeyNow(), "");
}

TEST_F(PlacementTest, EscBreaksOffPassesThatCanNeverSucceed) {
  // Four words without a common letter cannot share nine cells.
  Prepare({"ABC", "DEF", "GHI", "JKL"}, 3);
  backend.set_poll_cost(0.01);
  backend.Key(terminal::kEsc, 0.5);
  EXPECT_EQ(generate_test::PlaceWithPasses(), PassResult::kBreak);
  EXPECT_GT(generate_test::Counters().passes, 1);
  EXPECT_EQ(s.attempt_budget, 1);
}

TEST_F(PlacementTest, FailedPassEmptiesTheGridAndKeepsTheOrder) {
  std::uint32_t seed = 1;
  for (; seed <= 60; ++seed) {
    Prepare({"BEAGLE", "CAMERA", "FECUND", "FIGURE", "PEEVED", "RELICS", "RIVERS", "SLOPED",
             "SOLDER", "UDDERS"},
            8, seed);
    const model::TextList order = s.hidden.words;
    const int budget = s.attempt_budget;
    ASSERT_EQ(generate_test::PlaceWithPasses(), PassResult::kPlaced);
    if (generate_test::Counters().passes < 3) continue;
    EXPECT_EQ(s.hidden.words, order);
    EXPECT_EQ(s.attempt_budget,
              std::max(1, budget - static_cast<int>(generate_test::Counters().passes - 1)));
    // Every letter in the grid belongs to a word of the last pass.
    std::array<std::array<bool, 8>, 8> covered{};
    for (int w = 1; w <= s.selected_count; ++w) {
      std::vector<Placement> at = FindWord(s.hidden.words[w]);
      ASSERT_FALSE(at.empty()) << s.hidden.words[w];
      for (Placement p : at) {
        for (int k = 0; k < 6; ++k) {
          covered[p.r + k * model::kDirections[p.d].row_step]
                 [p.c + k * model::kDirections[p.d].col_step] = true;
        }
      }
    }
    std::vector<std::string> rows = GridRows();
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        if (!covered[r][c]) {
          EXPECT_EQ(rows[r][c], '.') << r << "," << c;
        }
      }
    }
    break;
  }
  EXPECT_LE(seed, 60u) << "no seed made a failed pass";
}

// A placer run again on a grid of other cells, or of another size with the same rows
// of cells, builds what a new placer builds there: its list of cells, its holes and
// every length's bounds follow the grid. Short words build with passes; a dense list
// makes single passes that reach the scan, which a heart's bounds would narrow.
TEST_F(PlacementTest, PlacerRunAgainOnOtherCellsBuildsWhatANewOneBuilds) {
  class NoBreak : public model::PlacementObserver {
    bool BreakRequested() override { return false; }
  } poll;
  model::Grid bottom_hole(5, 5);
  for (int c = 0; c < 5; ++c) bottom_hole.SetInPuzzle(4, c, false);
  const model::CellMask heart = model::ShapeMask(model::Shape::kHeart, 9, 9);
  model::Grid shaped(9, 9);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) shaped.SetInPuzzle(r, c, heart.Has(r, c));
  }
  // Runs each grid in turn with one placer and with a new one from the same seed.
  auto expect_same = [&](const std::vector<model::Grid>& grids, bool passes) {
    model::Placer again(s.grid, s.hidden, s.rules, console::Generator(), poll);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      for (const model::Grid& grid : grids) {
        SCOPED_TRACE(std::to_string(grid.width()) + "x" + std::to_string(grid.height()) + " seed " +
                     std::to_string(seed));
        auto run = [&](model::Placer& placer) {
          s.grid = grid;
          console::SeedRandom(seed);
          int budget = passes ? 6 : 1;
          return passes ? placer.PlaceWithPasses(budget) : placer.PlaceAllWords(budget);
        };
        const PassResult result = run(again);
        const std::vector<std::string> rows = GridRows();
        model::Placer fresh(s.grid, s.hidden, s.rules, console::Generator(), poll);
        EXPECT_EQ(run(fresh), result);
        EXPECT_EQ(GridRows(), rows);
      }
    }
  };
  SetWords({"CAT", "DOG", "HEN", "OWL"}, 5);
  model::PreparePuzzle(s);
  expect_same({bottom_hole, model::Grid(5, 4), shaped, model::Grid::Square(9), bottom_hole}, true);
  SetWords({"BEAGLE", "CAMERA", "FECUND", "FIGURE", "PEEVED", "RELICS", "RIVERS", "SLOPED",
            "SOLDER", "UDDERS"},
           9);
  model::PreparePuzzle(s);
  expect_same({shaped, model::Grid::Square(9)}, false);
}

}  // namespace
