// The puzzle screen: its rows, the list of words to find, the cursor moves and the
// quit prompt.
#include "play/puzzle_screen.h"

#include "console/screen.h"
#include "model/state.h"
#include "play/puzzle_fixture.h"
#include "play/state.h"

namespace {

using namespace console;
using testing_support::PuzzleTest;
using testing_support::TextAt;

class PuzzleScreenTest : public PuzzleTest {
 protected:
  // The base set-up has to come first, because drawing the puzzle needs the backend and program
  // state it prepares.
  void SetUp() override {
    PuzzleTest::SetUp();
    SetUpAnimals();
  }
};

TEST_F(PuzzleScreenTest, DrawsSummaryLegendAndSortedList) {
  Key('x');
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_TEXT(1, 12, "PUZZLE : ANIMALS", kYellow, kRed);
  EXPECT_TEXT(1, 43, "TOTAL WORDS : 5 ", kYellow, kRed);
  EXPECT_TEXT(1, 63, "WORDS FOUND : 0 ", kWhite, kRed);
  EXPECT_TEXT(23, 1, "  ", kBlack, kBlack);
  EXPECT_TEXT(23, 15, "<F2> HINT", kWhite, kMagenta);
  EXPECT_TEXT(23, 3, "<F1> HELP", kWhite, kRed);
  EXPECT_TEXT(23, 27, "<F4> PRINT", kWhite, kBlue);
  EXPECT_TEXT(23, 40, "<F5> SAVE", kWhite, kCyan);
  EXPECT_TEXT(23, 52, "<F8> CHEAT", kWhite, kGreen);
  EXPECT_TEXT(23, 65, "<ESC> QUIT", kWhite, kRed);
  const char* sorted[] = {"BAT", "CAT", "DOG", "EAR", "TAB"};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_TEXT(9 + k, 43, sorted[k - 1], kLightCyan, kBlack);
    EXPECT_EQ(model::state().puzzle_words[k], sorted[k - 1]);
  }
  EXPECT_TEXT(9, 43, std::string(38, ' '), kBlack, kBlack);
  // A key the screen does not use changes nothing: the grid and the sound are untouched.
  EXPECT_TEXT(8, 15, "T", kGreen, kBlack);
  EXPECT_TRUE(backend.tones.empty());
  EXPECT_TRUE(Cursor().shown);
  EXPECT_EQ(Cursor().top, 0);
  EXPECT_EQ(Cursor().bottom, 7);
  EXPECT_EQ(Cursor().row, 8);
  EXPECT_EQ(Cursor().col, 15);
  EXPECT_EQ(KeyboardToggles(), kCapsOnly);
}

TEST_F(PuzzleScreenTest, FindListPlacesEveryCountInItsSlots) {
  struct Slot {
    int k, row, col;
  };
  struct Case {
    int n;
    std::vector<Slot> slots;  // the first and the last entry, and each column's first
  };
  const Case cases[] = {
      {1, {{1, 12, 43}}},
      {5, {{1, 10, 43}, {5, 14, 43}}},
      {10, {{1, 7, 43}, {10, 16, 43}}},
      {15, {{1, 4, 43}, {15, 18, 43}}},
      {19, {{1, 2, 43}, {19, 20, 43}}},
      {20, {{1, 2, 43}, {20, 21, 43}}},
      {25, {{1, 2, 43}, {20, 21, 43}, {21, 2, 56}, {25, 6, 56}}},
      {60, {{1, 2, 43}, {21, 2, 56}, {40, 21, 56}, {41, 2, 69}, {60, 21, 69}}},
  };
  model::ProgramState& s = model::state();
  play::PlayState& p = play::state();
  auto word = [](int k) {
    return std::string{'W', static_cast<char>('A' + (k - 1) / 26),
                       static_cast<char>('A' + (k - 1) % 26)};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    s.puzzle_words.fill("");
    for (int k = 1; k <= c.n; ++k) s.puzzle_words[c.n + 1 - k] = word(k);
    s.selected_count = c.n;
    p.words_found = 3;
    play::SetUpFindList();
    EXPECT_EQ(p.words_found, 0);
    for (int k = 1; k <= c.n; ++k) ASSERT_EQ(p.words_to_find[k], word(k));
    EXPECT_EQ(p.words_to_find[c.n + 1], "");
    for (const Slot& slot : c.slots) {
      EXPECT_TEXT(slot.row, slot.col, word(slot.k), kLightCyan, kBlack);
    }
    // Nothing stands above the first entry or after the last one.
    const Slot& first = c.slots.front();
    if (first.row > 2) {
      EXPECT_EQ(TextAt(first.row - 1, 43, 38), std::string(38, ' '));
    }
    if (c.n < 60) {
      play::ListSlot after = play::ListSlotOf(c.n + 1);
      EXPECT_EQ(TextAt(after.row, after.col, 3), "   ");
    }
  }
}

TEST_F(PuzzleScreenTest, CursorStaysOnTheGridAtEveryEdge) {
  // A grid of side 21: rows 2..22, screen columns 1..41.
  model::ProgramState& s = model::state();
  play::PlayState& p = play::state();
  s.grid_top = 2;
  s.grid_bottom = 22;
  s.grid_left = 1;
  s.grid_right = 21;
  struct Case {
    int row, col;
    int key;
    int want_row, want_col;
  };
  const Case cases[] = {
      {21, 1, terminal::kScanDown, 22, 1},
      {22, 1, terminal::kScanDown, 22, 1},
      {3, 5, terminal::kScanUp, 2, 5},
      {2, 5, terminal::kScanUp, 2, 5},
      {5, 39, terminal::kScanRight, 5, 41},
      {5, 41, terminal::kScanRight, 5, 41},
      {5, 3, terminal::kScanLeft, 5, 1},
      {5, 1, terminal::kScanLeft, 5, 1},
      {5, 5, terminal::kScanHome, 4, 3},
      {2, 5, terminal::kScanHome, 2, 5},
      {5, 1, terminal::kScanHome, 5, 1},
      {5, 5, terminal::kScanPgUp, 4, 7},
      {2, 5, terminal::kScanPgUp, 2, 5},
      {5, 41, terminal::kScanPgUp, 5, 41},
      {5, 5, terminal::kScanEnd, 6, 3},
      {22, 5, terminal::kScanEnd, 22, 5},
      {5, 1, terminal::kScanEnd, 5, 1},
      {5, 5, terminal::kScanPgDn, 6, 7},
      {22, 5, terminal::kScanPgDn, 22, 5},
      {5, 41, terminal::kScanPgDn, 5, 41},
      {22, 41, terminal::kScanPgDn, 22, 41},
      {2, 1, terminal::kScanHome, 2, 1},
      {22, 1, terminal::kScanEnd, 22, 1},
      {2, 41, terminal::kScanPgUp, 2, 41},
      {5, 5, 'A', 5, 5},
      {5, 5, terminal::kSpace, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " key " << c.key);
    p.cursor_row = c.row;
    p.cursor_col = c.col;
    play::MoveCursor(static_cast<char>(c.key));
    EXPECT_EQ(p.cursor_row, c.want_row);
    EXPECT_EQ(p.cursor_col, c.want_col);
  }
}

TEST_F(PuzzleScreenTest, ExtendedKeysKeypadAndTheirLettersAllMove) {
  Extended(terminal::kScanDown);         // (9, 15)
  Type("P");                             // (10, 15)
  Key('p', 0.1);                         // upper-cased once Caps Lock is forced: (11, 15)
  backend.Key(terminal::kKeypad + '9');  // PgUp while Num Lock is off: (10, 17)
  Type("M");                             // (10, 19)
  backend.Key(terminal::kKeypad + '4');  // (10, 17)
  Type("Q");                             // PgDn: (11, 19)
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(play::state().cursor_row, 11);
  EXPECT_EQ(play::state().cursor_col, 19);
  EXPECT_EQ(Cursor().row, 11);
  EXPECT_EQ(Cursor().col, 19);
  EXPECT_TRUE(backend.tones.empty());
}

TEST_F(PuzzleScreenTest, EscThenYesDuringASelectionLeavesItHighlighted) {
  Play(" Re");
  Type("xy");
  EXPECT_FALSE(RunScript(play::RunPuzzleScreen));
  play::PlayState& s = play::state();
  EXPECT_EQ(s.quit_requested, 1);
  EXPECT_TEXT(23, 22, " OK TO QUIT BACK TO MENU   (Y/N) ", kWhite, kRed);
  EXPECT_TEXT(23, 1, std::string(21, ' '), kBlack, kBlack);
  EXPECT_TEXT(8, 15, "T", kWhite, kBlack);
  EXPECT_TEXT(8, 17, "A", kWhite, kBlack);
  EXPECT_EQ(s.sel_count, 2);
  EXPECT_FALSE(Cursor().shown);
  // No completion display: the list and the summary line are still there.
  EXPECT_TEXT(1, 63, "WORDS FOUND : 0 ", kWhite, kRed);
  EXPECT_TEXT(10, 43, "BAT", kLightCyan, kBlack);
  EXPECT_TRUE(backend.tones.empty());
}

TEST_F(PuzzleScreenTest, EscThenNoKeepsTheSelectionGoing) {
  Play(" Re");
  Extended(terminal::kScanF8, 0.1);  // ignored while the prompt is up
  Type("n");
  Play("R\r");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_TEXT(23, 52, "<F8> CHEAT", kWhite, kGreen);
  // The ESC reached the selection (300 Hz, the cursor had not moved), then TAB matched.
  std::vector<testing_support::ToneRecord> want = {{300, 1}, {300, 1}, {850, 2}, {80, 2}, {460, 2}};
  EXPECT_EQ(backend.tones, want);
  EXPECT_TRUE(Cells(0, 0, 0, 1, "TAB", kBlack, kGrey));
  EXPECT_TEXT(8, 21, "Q", kGreen, kBlack);  // no cheat ran
  EXPECT_TEXT(1, 63, "WORDS FOUND : 1 ", kWhite, kRed);
}

TEST_F(PuzzleScreenTest, AClickOnALegendLabelIsItsKey) {
  struct Case {
    int col;  // the click on row 23
    int page, row, at;
    std::string_view shows;
  } cases[] = {
      {6, 1, 1, 23, " QUILLORAMA HELP - SCREEN PUZZLE "},
      {29, 0, 23, 3, " MAKE SURE YOUR PRINTER IS READY "},
      {44, 1, 2, 30, " SAVE PUZZLE AS TEXT "},
      {60, 0, 23, 30, "PRESS ANY KEY TO CONTINUE"},
      {66, 0, 23, 22, " OK TO QUIT BACK TO MENU   (Y/N) "},
      {13, 0, 23, 3, "<F1> HELP"},  // between labels: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    Restart();
    SetUpAnimals();
    backend.Mouse(terminal::MouseAction::kPress, 23, c.col);
    EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
    EXPECT_EQ(ActivePage(), c.page);
    EXPECT_EQ(TextAt(c.page, c.row, c.at, static_cast<int>(c.shows.size())), c.shows);
  }
}

}  // namespace
