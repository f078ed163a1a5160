// Marking on a grid with holes: the cursor moves over a hole, but a selection never
// takes one; the step onto it ends with the off-line tone, by key and by mouse.
#include <utility>
#include <vector>

#include "console/screen.h"
#include "play/marking.h"
#include "play/puzzle_fixture.h"
#include "play/puzzle_screen.h"
#include "play/state.h"

namespace {

using namespace console;
using testing_support::PuzzleTest;

const testing_support::ToneRecord kOffLine{350, 1};

class HoleMarkingTest : public PuzzleTest {
 protected:
  // The animal puzzle (T A B across its top row) with holes at the cells given, blank
  // on screen as a built puzzle leaves them.
  void SetUpWithHoles(const std::vector<std::pair<int, int>>& holes) {
    SetUpAnimals();
    model::ProgramState& s = model::state();
    for (auto [r, c] : holes) {
      s.grid.SetInPuzzle(r, c, false);
      s.row_text[s.grid_top + r][15 + 2 * c] = ' ';
      SetColours(kGreen, kBlack);
      WriteAt(RowOf(r), ColOf(c), " ");
    }
  }
  bool CursorOn(int r, int c) const {
    const play::PlayState& s = play::state();
    return s.cursor_row == RowOf(r) && s.cursor_col == ColOf(c);
  }
};

TEST_F(HoleMarkingTest, AStepOntoAHoleEndsWithTheOffLineTone) {
  SetUpWithHoles({{0, 1}});
  Play(" R");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  const play::PlayState& s = play::state();
  EXPECT_EQ(backend.tones, (std::vector<testing_support::ToneRecord>{kOffLine}));
  EXPECT_TRUE(CursorOn(0, 1));
  EXPECT_EQ(s.sel_count, 1);
  EXPECT_EQ(s.sel_letters, "T");
  EXPECT_TRUE(Cells(0, 0, 0, 1, "T", kWhite, kBlack));
  EXPECT_TRUE(Cells(0, 1, 0, 1, " ", kGreen, kBlack));
}

TEST_F(HoleMarkingTest, ASelectionStartsOnTheFirstLetterTheCursorReaches) {
  SetUpWithHoles({{0, 0}, {1, 1}});
  // SPACE on the hole, then down the diagonal over the second hole to the G.
  Play(" 33");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  const play::PlayState& s = play::state();
  EXPECT_EQ(backend.tones, (std::vector<testing_support::ToneRecord>{kOffLine, kOffLine}));
  EXPECT_TRUE(CursorOn(2, 2));
  EXPECT_EQ(s.sel_count, 1);
  EXPECT_EQ(s.sel_letters, "G");
  EXPECT_TRUE(Cells(1, 1, 0, 1, " ", kGreen, kBlack));
}

TEST_F(HoleMarkingTest, TheMouseStopsAtAHoleAsTheKeysDo) {
  SetUpWithHoles({{0, 2}});
  // From the T, a drag along the top row over the hole to the C.
  backend.Mouse(terminal::MouseAction::kPress, RowOf(0), ColOf(0));
  backend.Mouse(terminal::MouseAction::kDrag, RowOf(0), ColOf(4));
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  const play::PlayState& s = play::state();
  EXPECT_EQ(s.sel_letters.substr(0, 2), "TA");
  EXPECT_EQ(s.sel_letters.find(' '), std::string::npos);
  EXPECT_EQ(s.sel_letters.find('\0'), std::string::npos);
  ASSERT_FALSE(backend.tones.empty());
  EXPECT_EQ(backend.tones.front(), kOffLine);
  EXPECT_TRUE(Cells(0, 2, 0, 1, " ", kGreen, kBlack));
}

}  // namespace
