// The cheat display and the completion display with its letter rain.
#include "play/cheat_and_finale.h"

#include "console/random.h"
#include "console/screen.h"
#include "model/state.h"
#include "play/puzzle_fixture.h"
#include "play/puzzle_screen.h"
#include "play/state.h"

namespace {

using namespace console;
using testing_support::PuzzleTest;
using testing_support::TextAt;

class CheatTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    SetUpAnimals();
  }
  // Checks every filler cell of the grid: it shows shown (its own letter when shown
  // is 0) in fg on bg.
  void ExpectFillerCells(char shown, int fg, int bg) {
    model::ProgramState& s = model::state();
    for (int r = 0; r <= s.grid_span; ++r) {
      for (int c = 0; c <= s.grid_span; ++c) {
        if (!s.grid.IsFiller(r, c)) continue;
        char want = shown ? shown : static_cast<char>(s.grid.at(r, c));
        EXPECT_TRUE(Cells(r, c, 0, 0, std::string(1, want), fg, bg));
      }
    }
  }
};

TEST_F(CheatTest, MarksOnlyFillerCells) {
  Play("DD RR\r");   // DOG found
  Play("UULL RRR");  // T A B q highlighted, the q a filler cell
  Extended(terminal::kScanF8, 0.5);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  ASSERT_EQ(backend.tones.size(), 5u);
  EXPECT_GE(backend.tones.back().hz, 100);
  EXPECT_LE(backend.tones.back().hz, 500);
  EXPECT_EQ(backend.tones.back().ticks, 1);
  ExpectFillerCells('*', kBlack, kGrey);
  EXPECT_TRUE(Cells(0, 0, 0, 1, "TAB", kWhite, kBlack));
  EXPECT_TRUE(Cells(2, 0, 0, 1, "DOG", kBlack, kGrey));
  EXPECT_TRUE(Cells(0, 4, 1, 0, "CAT", kGreen, kBlack));
  EXPECT_TRUE(Cells(1, 3, 0, 1, "E", kGreen, kBlack));
  EXPECT_TEXT(23, 1, std::string(29, ' '), kBlack, kBlack);
  EXPECT_TEXT(23, 30, "PRESS ANY KEY TO CONTINUE", kYellow, kRed);
  EXPECT_FALSE(Cursor().shown);
}

TEST_F(CheatTest, AKeyRepaintsTheFillerAndTheSelectionGoesOn) {
  Play("UU7 RRR");  // the cursor cannot move up: stays on T; T A B q highlighted
  Extended(terminal::kScanF8, 0.5);
  Extended(terminal::kScanUp);  // any key ends the cheat, an extended one too
  Extended(terminal::kScanF8, 0.5);
  Type("x");
  Play("\r");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  ExpectFillerCells(0, kGreen, kBlack);
  EXPECT_TRUE(Cells(0, 0, 0, 1, "TABQ", kGreen, kBlack));
  EXPECT_TEXT(23, 52, "<F8> CHEAT", kWhite, kGreen);
  EXPECT_TRUE(Cursor().shown);
  // Both cheats played their tone; the selection TABQ was then evaluated as a miss.
  ASSERT_EQ(backend.tones.size(), 5u);
  EXPECT_EQ(backend.tones[2], (testing_support::ToneRecord{300, 1}));
  EXPECT_EQ(backend.tones[3], (testing_support::ToneRecord{90, 3}));
  EXPECT_EQ(play::state().cursor_row, RowOf(0));
}

class NoFillerTest : public PuzzleTest {};

TEST_F(NoFillerTest, TheCheatShowsNoAsteriskButStillWaits) {
  SetUpPuzzle({"CAT", "ODE", "WET"}, {"CAT", "COW", "ODE", "WET"});
  Extended(terminal::kScanF8);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(backend.tones.size(), 1u);
  EXPECT_TRUE(Cells(0, 0, 0, 1, "CAT", kGreen, kBlack));
  EXPECT_TRUE(Cells(2, 0, 0, 1, "WET", kGreen, kBlack));
  EXPECT_TEXT(23, 30, "PRESS ANY KEY TO CONTINUE", kYellow, kRed);
}

class WellDoneTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    SetUpPuzzle({"CAT", "xyz", "uvw"}, {"CAT"});
  }
};

TEST_F(WellDoneTest, FanfareClearsTheSidesAndRainsUntilAKey) {
  Play(" RR\r");
  Key('x', 6.0);  // long after the fanfare: hundreds of letters fall
  EXPECT_FALSE(RunScript(play::RunPuzzleScreen));
  const std::vector<testing_support::ToneRecord>& t = backend.tones;
  ASSERT_EQ(t.size(), 4u + 27u);
  const int starts[] = {200, 100, 200, 300};
  const int steps[] = {75, 85, 60, 70};
  const int counts[] = {5, 4, 8, 10};
  size_t i = 4;
  for (int run = 0; run < 4; ++run) {
    for (int n = 0; n < counts[run]; ++n, ++i) {
      int hz = starts[run] + n * steps[run];
      EXPECT_EQ(t[i].ticks, 1);
      if (run % 2 == 0) {
        EXPECT_EQ(t[i].hz, hz) << i;
      } else {
        EXPECT_TRUE(t[i].hz == hz || t[i].hz == hz + 1) << i << ": " << t[i].hz;
      }
    }
  }
  // The summary line, the list and the legend are cleared in blue on black.
  EXPECT_TEXT(1, 1, std::string(80, ' '), kBlue, kBlack);
  EXPECT_TEXT(23, 1, std::string(80, ' '), kBlue, kBlack);
  EXPECT_TEXT(2, 43, std::string(38, ' '), kBlue, kBlack);
  EXPECT_TEXT(21, 43, std::string(38, ' '), kBlue, kBlack);
  int colour = ReadAttribute(9, 51);
  EXPECT_GE(colour, kLightBlue);
  EXPECT_LE(colour, kYellow);
  EXPECT_TEXT(9, 50, " WELL DONE ", colour, kBlack);
  EXPECT_TEXT(12, 46, "Please press any key", colour, kBlack);
  // Every grid cell, edges included, was rained on; nothing outside it was.
  model::ProgramState& s = model::state();
  for (int row = 2; row <= 22; ++row) {
    for (int col = 1; col <= 41; ++col) {
      bool in_grid = row >= s.grid_top && row <= s.grid_bottom && col % 2 == 1 &&
                     col >= 2 * s.grid_left - 1 && col <= 2 * s.grid_right - 1;
      int attr = ReadAttribute(row, col);
      if (in_grid) {
        EXPECT_TRUE(attr >= kLightBlue && attr <= kYellow) << row << "," << col;
      } else {
        EXPECT_EQ(TextAt(row, col, 1), " ") << row << "," << col;
      }
    }
  }
  EXPECT_FALSE(Cursor().shown);
}

TEST_F(WellDoneTest, AnEarlyKeyEndsTheRainBeforeThePraise) {
  Play(" RR\rx");  // the x arrives during the fanfare
  EXPECT_FALSE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(TextAt(9, 50, 11), std::string(11, ' '));
  EXPECT_EQ(TextAt(12, 46, 20), std::string(20, ' '));
  // The key was taken by the rain: the last puzzle screen read left nothing behind.
  EXPECT_TRUE(PollKeyNow().empty());
}

TEST_F(WellDoneTest, AClickEndsTheRainAsAKeyDoes) {
  Play(" RR\r");
  backend.Mouse(terminal::MouseAction::kPress, 12, 50, 6.0);  // long after the praise
  EXPECT_FALSE(RunScript(play::RunPuzzleScreen));
  EXPECT_TEXT(9, 50, " WELL DONE ", ReadAttribute(9, 51), kBlack);
}

class RainTest : public PuzzleTest {};

TEST_F(RainTest, RoundsTheWholeRowIntoPlace) {
  // A 5x5 grid stands in rows 9..13 from column index 9. With this seed the first
  // letter's row draw is 0.375: 9 + 4 x 0.375 = 10.5 goes to the even row 10, where
  // rounding the offset alone would give row 11. Its column draw gives index 10.
  SetUpPuzzle({"CATxy", "abcde", "fghij", "klmno", "pqrst"}, {"CAT"});
  Play(" RR\rx");  // the x ends the rain after its first letter
  SeedRandom(784266);
  EXPECT_FALSE(RunScript(play::RunPuzzleScreen));
  int rained = ReadAttribute(10, 19);
  EXPECT_GE(rained, kLightBlue);
  EXPECT_LE(rained, kYellow);
  EXPECT_EQ(ReadAttribute(11, 19), kGreen);
}

}  // namespace
