// Marking words with the mouse, through the play loop: presses, drags and releases
// on the grid step the cursor and the selection as the keys would.
#include "play/mouse_marking.h"

#include "console/screen.h"
#include "play/puzzle_fixture.h"
#include "play/puzzle_screen.h"
#include "play/state.h"

namespace {

using namespace console;
using testing_support::PuzzleTest;

// Each outcome after the 300 Hz tone of the ENTER that ends a selection.
const std::vector<testing_support::ToneRecord> kEnterMatch = {
    {300, 1}, {850, 2}, {80, 2}, {460, 2}};
const std::vector<testing_support::ToneRecord> kEnterMiss = {{300, 1}, {90, 3}, {40, 1}};

class MouseMarkingTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    SetUpAnimals();
  }
  // Reports at grid cell (r, c) of the animal puzzle.
  void Press(int r, int c) { backend.Mouse(terminal::MouseAction::kPress, RowOf(r), ColOf(c)); }
  void Drag(int r, int c) { backend.Mouse(terminal::MouseAction::kDrag, RowOf(r), ColOf(c)); }
  void Release(int r, int c) { backend.Mouse(terminal::MouseAction::kRelease, RowOf(r), ColOf(c)); }
  void Click(int r, int c) {
    Press(r, c);
    Release(r, c);
  }
  bool CursorOn(int r, int c) const {
    const play::PlayState& s = play::state();
    return s.cursor_row == RowOf(r) && s.cursor_col == ColOf(c);
  }
};

TEST_F(MouseMarkingTest, APressAndADragStepAlongEveryDirection) {
  struct Case {
    int dr, dc;
    const char* letters;
  } cases[] = {
      {0, 1, "GKT"}, {0, -1, "GOD"}, {1, 0, "GJP"},  {-1, 0, "GPB"},
      {1, 1, "GKR"}, {1, -1, "GIN"}, {-1, 1, "GEC"}, {-1, -1, "GNT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    Restart();
    SetUpAnimals();
    // From the G in the middle, the pointer reported only on the cell two away.
    Press(2, 2);
    Drag(2 + 2 * c.dr, 2 + 2 * c.dc);
    EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
    const play::PlayState& s = play::state();
    EXPECT_EQ(s.sel_letters, c.letters);
    EXPECT_EQ(s.marking, 1);
    EXPECT_TRUE(Cells(2, 2, c.dr, c.dc, c.letters, kWhite, kBlack));
    EXPECT_TRUE(CursorOn(2 + 2 * c.dr, 2 + 2 * c.dc));
    EXPECT_TRUE(backend.tones.empty());
  }
}

TEST_F(MouseMarkingTest, ADragAndAFastDragFindWordsOnRelease) {
  Press(0, 0);  // TAB, every cell reported
  Drag(0, 1);
  Drag(0, 2);
  Release(0, 2);
  Press(2, 0);  // DOG, only its last cell reported
  Drag(2, 2);
  Release(2, 2);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  std::vector<testing_support::ToneRecord> both = kEnterMatch;
  both.insert(both.end(), kEnterMatch.begin(), kEnterMatch.end());
  EXPECT_EQ(backend.tones, both);
  EXPECT_EQ(play::state().words_found, 2);
  EXPECT_TRUE(Cells(0, 0, 0, 1, "TAB", kBlack, kGrey));
  EXPECT_TRUE(Cells(2, 0, 0, 1, "DOG", kBlack, kGrey));
  EXPECT_EQ(play::state().marking, 0);
}

TEST_F(MouseMarkingTest, ReportsOffTheLineAreIgnoredWithoutATone) {
  Press(0, 0);
  Drag(1, 2);  // off every line from the T
  Drag(0, 1);
  Drag(1, 1);  // on a line from the T, but not the selection's
  Drag(0, 0);  // back onto cells already selected
  Drag(0, 2);
  Release(0, 2);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(backend.tones, kEnterMatch);
  EXPECT_EQ(play::state().matched_word, "TAB");
}

TEST_F(MouseMarkingTest, AClickLeavesTheSelectionOpenAndASecondClickChecksIt) {
  Click(0, 4);  // C
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(play::state().marking, 1);
  EXPECT_TRUE(Cells(0, 4, 0, 0, "C", kWhite, kBlack));
  EXPECT_TRUE(backend.tones.empty());

  Restart();
  SetUpAnimals();
  Click(0, 4);
  Click(2, 4);  // the T: CAT
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(backend.tones, kEnterMatch);
  EXPECT_EQ(play::state().matched_word, "CAT");
  EXPECT_TRUE(Cells(0, 4, 1, 0, "CAT", kBlack, kGrey));
}

TEST_F(MouseMarkingTest, ASecondClickOnTheFirstLetterOrOffTheLineIsAMiss) {
  for (int r : {0, 1}) {
    SCOPED_TRACE(r);
    Restart();
    SetUpAnimals();
    Click(0, 0);
    Click(r, 2 * r);  // the T again, or a cell on no line from it
    EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
    EXPECT_EQ(backend.tones, kEnterMiss);
    EXPECT_EQ(play::state().marking, 0);
    EXPECT_TRUE(Cells(0, 0, 0, 0, "T", kGreen, kBlack));
  }
}

TEST_F(MouseMarkingTest, KeysAndTheMouseShareOneSelection) {
  Click(0, 0);
  Play("RR\r");  // TAB: begun by the mouse, ended by the keys
  Play(" LD");   // from the B: A, then a turn that leaves the cursor off the line
  Click(0, 0);   // stepped on from the A added last: BAT
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  std::vector<testing_support::ToneRecord> want = kEnterMatch;
  want.push_back({350, 1});
  want.insert(want.end(), kEnterMatch.begin(), kEnterMatch.end());
  EXPECT_EQ(backend.tones, want);
  EXPECT_EQ(play::state().words_found, 2);
  EXPECT_EQ(play::state().matched_word, "BAT");
  EXPECT_TRUE(CursorOn(0, 0));
}

TEST_F(MouseMarkingTest, ASelectionStopsAtTwelveLettersWhileTheCursorGoesOn) {
  std::vector<std::string> rows(14, "abcdefghijklmn");
  SetUpPuzzle(rows, {"ABCDEFGHIJKL"});
  Press(0, 0);
  Drag(0, 13);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  const play::PlayState& s = play::state();
  EXPECT_EQ(s.sel_letters, "ABCDEFGHIJKL");
  EXPECT_TRUE(Cells(0, 12, 0, 1, "MN", kGreen, kBlack));
  EXPECT_TRUE(CursorOn(0, 13));
  EXPECT_TRUE(backend.tones.empty());
}

TEST_F(MouseMarkingTest, PressesOffTheLettersAndLateReleasesDoNothing) {
  backend.Mouse(terminal::MouseAction::kPress, RowOf(0), ColOf(0) + 1);  // between two letters
  backend.Mouse(terminal::MouseAction::kPress, RowOf(0), 60);            // on the list of words
  Press(0, 0);
  Drag(0, 2);
  Play("\r");  // the keys end the selection while the button is held
  Release(0, 2);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(backend.tones, kEnterMatch);
  EXPECT_EQ(play::state().marking, 0);
}

}  // namespace
