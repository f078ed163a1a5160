// The F1 help pages: each page against its table, and the screens they interrupt
// shown again untouched, the closing key taken by the page alone.
#include "help/help_pages.h"

#include <functional>
#include <initializer_list>

#include "app/main_menu.h"
#include "console/events.h"
#include "console/screen.h"
#include "files/disk_test.h"
#include "files/listing.h"
#include "files/load_menu.h"
#include "help/expected_page.h"
#include "model/state.h"
#include "options/options_menu.h"
#include "play/puzzle_fixture.h"
#include "play/puzzle_screen.h"
#include "play/state.h"
#include "widgets/state.h"

namespace {

using namespace console;
using help_test::Expected;
using help_test::Render;
using testing_support::SamePage;
using testing_support::ScreenTest;

// Holds the four help pages as tables and checks them in two ways. Called directly, a page must
// match its table cell by cell on page 1. Opened by F1 over a running screen, it must leave that
// screen as a run without help leaves it: RunWithHelp plays both runs up to the point where the
// script has no more keys, and the helpers compare the resulting shots. Each run begins with a
// start function that renews the shared console and program state, so the runs do not affect each
// other.
constexpr help_test::Text kPressAnyKey = {23, 32, kYellow, kBlack, " Press any key "};

const Expected kMainMenuPage{
    kBlue,
    kBlue,
    {
        {2, 2, 5, 10, kWhite, kRed},
        {2, 69, 5, 78, kWhite, kRed},
        {3, 17, 8, 64, kWhite, kCyan},
    },
    {
        {3, 3, kWhite, kRed, "< ESC >"},
        {4, 4, kWhite, kRed, "QUIT"},
        {3, 71, kWhite, kRed, "< F1 >"},
        {4, 72, kWhite, kRed, "HELP"},
        {5, 26, kWhite, kCyan, "(1) ..... LOAD a File from disk."},
        {6, 26, kWhite, kCyan, "(2) ..... CREATE a new puzzle."},
        {7, 26, kWhite, kCyan, "(3) ..... RESUME the last puzzle."},
        {11, 2, kWhite, kRed, " < ESC > "},
        {12, 1, kLightCyan, kBlue,
         "  Pressing the escape key at any time will either abort the current process"},
        {13, 1, kLightCyan, kBlue,
         "  or QUIT back to the previous menu. The only time the escape key will not"},
        {14, 1, kLightCyan, kBlue, "  respond is when an input of <Y> or <N> is required."},
        {15, 2, kWhite, kRed, " < F1 > "},
        {16, 1, kLightCyan, kBlue,
         "  The F1 function key is provided to give help on most screens. "},
        {17, 1, kLightCyan, kBlue,
         "  A click on a box or on a numbered line does the same as its key."},
        {19, 30, kWhite, kLightCyan, " THE NUMBERED KEYS "},
        {20, 1, kLightCyan, kBlue,
         "     (1) Select the number 1 key to display a scrollable files list."},
        {21, 1, kLightCyan, kBlue,
         "     (2) Select the number 2 key if you wish to CREATE a new puzzle."},
        {22, 1, kLightCyan, kBlue,
         "     (3) Select the number 3 key to RESUME the puzzle you left unsolved."},
        kPressAnyKey,
    },
};

// The word in the box is made of two texts in different colours, so each row can be looked up on
// its own. The load menu test looks for the white on red one at row 10, column 34.
const Expected kLoadMenuPage{
    kBlue,
    kBlue,
    {
        {6, 32, 14, 43, kWhite, kCyan},
    },
    {
        {3, 30, kBlue, kLightCyan, " LOAD FILE MENU "},
        {9, 34, kBlack, kLightCyan, "QUIL"},
        {10, 34, kWhite, kRed, "LORAMA  "},
        {11, 34, kBlack, kLightCyan, "HELP"},
        {18, 8, kLightCyan, kBlue,
         " Use the UP/DOWN cursor keys (arrow keys) to scroll the files."},
        {20, 1, kLightCyan, kBlue,
         "            Use the <ENTER> key to load the highlighted the file."},
        kPressAnyKey,
    },
};

// No boxes here. Continuation lines start in column 1 and bring their own 15 blanks, which lines
// their words up with the text in column 16 above them.
const Expected kOptionsMenuPage{
    kBlack,
    kGrey,
    {},
    {
        {1, 25, kWhite, kBlue, " QUILLORAMA HELP - OPTIONS MENU "},
        {3, 2, kWhite, kRed, " < F1 > - HELP "},
        {3, 21, kBlack, kGrey, "This Page."},
        {5, 2, kWhite, kRed, " < ESC > - HELP "},
        {5, 21, kBlack, kGrey, "Aborts current process or Quits back to First Menu."},
        {7, 2, kWhite, kRed, " 1 to 6 Options "},
        {7, 21, kBlack, kGrey, "Press a number 1 - 6 to select appropiate Option."},
        {9, 2, kWhite, kRed, " < ENTER > - RUN "},
        {9, 21, kBlack, kGrey, "Press ENTER to RUN the Quillorama Puzzle."},
        {11, 2, kYellow, kBlue, " 1 Add Word "},
        {11, 16, kBlack, kGrey, "Type the word you wish to add. This Option is not available if"},
        {12, 1, kBlack, kGrey,
         "               the puzzzle is at maximum or the 60 word limit is reached."},
        {13, 2, kYellow, kBlue, " 2 Delete "},
        {13, 16, kBlack, kGrey, "This option allows you to Delete any word listed."},
        {15, 2, kYellow, kBlue, " 3 Resize "},
        {15, 16, kBlack, kGrey, "Type in a number between the MIN and 21 to set the size of the"},
        {16, 1, kBlack, kGrey, "               the puzzle square."},
        {17, 2, kYellow, kBlue, " 4 Disguise "},
        {17, 16, kBlack, kGrey, "This option decides what to display when the computer is"},
        {18, 1, kBlack, kGrey,
         "               sorting. Type 'Y' to disguise the diplay or 'N' for normal."},
        {19, 2, kYellow, kBlue, " 5 Save "},
        {19, 16, kBlack, kGrey, "Save File. Available when the words in a puzzle change."},
        {21, 2, kYellow, kBlue, " 6 Select "},
        {21, 16, kBlack, kGrey, "Enter the number of words the computer will randomly select."},
        kPressAnyKey,
    },
};

const Expected kPuzzleScreenPage{
    kBlack,
    kBlack,
    {},
    {
        {1, 23, kBlack, kGrey, " QUILLORAMA HELP - SCREEN PUZZLE "},
        {3, 33, kWhite, kBlack, " Puzzle Keys "},
        {4, 1, kYellow, kBlack,
         "   Move the flashing cursor UP DOWN LEFT RIGHT or DIAGONALLY using the NUM"},
        {5, 1, kYellow, kBlack, "   PAD KEYS and or the CURSOR KEYS."},
        {6, 1, kYellow, kBlack,
         "   Highlight the first or last letter of a word in the puzzle by pressing"},
        {7, 1, kYellow, kBlack, "   the SPACE BAR."},
        {8, 1, kYellow, kBlack,
         "   Next move the cursor (in a straight line) the length of the word."},
        {9, 1, kYellow, kBlack, "   Next select the word by pressing the RETURN KEY."},
        {10, 1, kYellow, kBlack,
         "   If the selected word matches one of the words in the puzzle then the word"},
        {11, 1, kYellow, kBlack, "   will change color in both the word list and the puzzle."},
        {12, 1, kYellow, kBlack,
         "   If a mistake is made whilst selecting a letter then pressing the ENTER"},
        {13, 1, kYellow, kBlack, "   KEY will restore the letters by default."},
        {14, 1, kYellow, kBlack,
         "   Continue this process until all of the words have been eliminated."},
        {15, 32, kWhite, kBlack, " OTHER KEYS "},
        {16, 1, kYellow, kBlack,
         "   A click on a label of the screen's legend does the same as its key."},
        {17, 3, kWhite, kRed, " <F1> HELP "},
        {17, 16, kLightCyan, kBlack, "... This HELP page."},
        {17, 38, kWhite, kRed, " <ESC> QUIT "},
        {17, 51, kLightCyan, kBlack, "... QUIT back to Options menu."},
        {19, 3, kWhite, kBlue, " <F4> PRINT "},
        {19, 16, kLightCyan, kBlack, "... PRINT puzzle."},
        {19, 38, kWhite, kGreen, " <F8> CHEAT "},
        {19, 51, kLightCyan, kBlack, "... Display unused characters."},
        {21, 3, kWhite, kCyan, " <F5> SAVE "},
        {21, 16, kLightCyan, kBlack, "... SAVE puzzle as text file."},
        {21, 38, kWhite, kMagenta, " <F2> HINT "},
        {21, 51, kLightCyan, kBlack, "... Show a first letter."},
        {22, 1, kYellow, kBlack,
         "   MOUSE: drag along a word, or click its first letter and then its last."},
        kPressAnyKey,
    },
};
// Raw keys as the backend delivers them.
constexpr int kF1 = terminal::kExtended + terminal::kScanF1;
constexpr int kF4 = terminal::kExtended + terminal::kScanF4;
constexpr int kF5 = terminal::kExtended + terminal::kScanF5;
constexpr int kF8 = terminal::kExtended + terminal::kScanF8;
constexpr int kUp = terminal::kExtended + terminal::kScanUp;
constexpr int kRight = terminal::kExtended + terminal::kScanRight;

// What the user sees once a screen is left waiting for its next key.
struct Shot {
  bool waiting;
  int active_page;
  terminal::Page page0;
  terminal::Page shown;
  terminal::CursorState cursor;
  std::vector<testing_support::ToneRecord> tones;
};

// Runs a screen from a fresh start (start resets and queues the keys leading up to
// the moment of interest) and takes a shot; with close, F1 and then close follow,
// each a little later, so that F1 meets the screen's armed trap. The keys of then
// come last, typed straight behind the closing key.
Shot RunWithHelp(testing_support::ScriptedBackend& backend, const std::function<void()>& start,
                 const std::function<void()>& screen, int close = 0,
                 std::initializer_list<int> then = {}) {
  start();
  if (close != 0) {
    backend.Key(kF1, 0.1);
    backend.Key(close, 0.1);
  }
  for (int key : then) backend.Key(key);
  Shot shot;
  try {
    screen();
    shot.waiting = false;
  } catch (const testing_support::ScriptEnd&) {
    shot.waiting = true;
  }
  shot.active_page = ActivePage();
  shot.page0 = PageAt(0);
  shot.shown = backend.last_frame;
  shot.cursor = Cursor();
  shot.tones = backend.tones;
  return shot;
}

// Each closing key in turn: the help page was shown on page 1 (its text at row,
// col), and the screen stands as it did without help, with the cursor where it was
// when it shows; the key itself did nothing.
void ExpectHelpLeavesScreen(testing_support::ScriptedBackend& backend,
                            const std::function<void()>& start, const std::function<void()>& screen,
                            std::initializer_list<int> closing_keys, int row, int col,
                            std::string_view help_text) {
  Shot before = RunWithHelp(backend, start, screen);
  ASSERT_TRUE(before.waiting);
  for (int close : closing_keys) {
    SCOPED_TRACE(close);
    Shot after = RunWithHelp(backend, start, screen, close);
    EXPECT_TRUE(backend.script_done());
    EXPECT_TRUE(after.waiting);
    EXPECT_EQ(after.active_page, 0);
    EXPECT_TRUE(SamePage(before.page0, after.page0));
    EXPECT_TRUE(SamePage(before.shown, after.shown));
    EXPECT_EQ(after.cursor.shown, before.cursor.shown);
    if (before.cursor.shown) {
      EXPECT_EQ(after.cursor, before.cursor);
    }
    EXPECT_EQ(after.tones, before.tones);
    EXPECT_TRUE(testing_support::HasText(1, row, col, help_text, kWhite, kRed));
    EXPECT_TRUE(testing_support::HasText(1, 23, 32, " Press any key ", kYellow, kBlack));
  }
}

class HelpPagesTest : public ScreenTest {
 protected:
  // A fresh console, keyboard and program state within one test.
  void Restart() {
    backend = testing_support::ScriptedBackend();
    ScreenTest::SetUp();
  }
};

TEST_F(HelpPagesTest, EachPageStandsOnPageOneAsItsTableSays) {
  struct Case {
    const char* name;
    Handler show;
    const Expected& page;
  } cases[] = {
      {"main menu", help::MainMenuHelp, kMainMenuPage},
      {"load menu", help::LoadMenuHelp, kLoadMenuPage},
      {"options menu", help::OptionsMenuHelp, kOptionsMenuPage},
      {"puzzle screen", help::PuzzleScreenHelp, kPuzzleScreenPage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    SetColours(kWhite, kGreen);
    Clear();
    terminal::Page page0 = PageAt(0);
    Type("x");
    EXPECT_FALSE(RunScript(c.show));
    EXPECT_TRUE(backend.script_done());
    EXPECT_EQ(ActivePage(), 1);
    EXPECT_TRUE(SamePage(page0, PageAt(0)));
    EXPECT_TRUE(SamePage(Render(c.page), PageAt(1)));
  }
}

TEST_F(HelpPagesTest, AnExtendedClosingKeyLeavesNothingForTheNextWait) {
  Extended(terminal::kScanUp);
  Type("z");
  EXPECT_FALSE(RunScript(help::MainMenuHelp));
  EXPECT_EQ(WaitKey(), "z");
}

TEST_F(HelpPagesTest, MainMenuComesBackAndIgnoresTheClosingKey) {
  ExpectHelpLeavesScreen(
      backend, [this] { Restart(); }, [] { app::RunMainMenu(); },
      {terminal::kEsc, terminal::kEnter, '1', '2', kF1}, 11, 2, " < ESC > ");
}

TEST_F(HelpPagesTest, OptionsMenuComesBackAndIgnoresTheClosingKey) {
  ExpectHelpLeavesScreen(
      backend,
      [this] {
        Restart();
        model::CreateReset();
      },
      [] { options::RunOptionsMenu(); }, {terminal::kEsc, terminal::kEnter, '1', '6', kF1}, 3, 2,
      " < F1 > - HELP ");
}

// Keys typed straight behind the closing key act on the screen as they would have
// without the page: on its own page 0, which shows.
void ExpectTypedAheadKeysAct(testing_support::ScriptedBackend& backend,
                             const std::function<void()>& start,
                             const std::function<void()>& screen, std::initializer_list<int> keys) {
  Shot plain = RunWithHelp(backend, start, screen, 0, keys);
  Shot helped = RunWithHelp(backend, start, screen, 'x', keys);
  EXPECT_TRUE(backend.script_done());
  EXPECT_EQ(helped.active_page, plain.active_page);
  EXPECT_TRUE(SamePage(plain.page0, helped.page0));
  EXPECT_TRUE(SamePage(plain.shown, helped.shown));
}

class LoadMenuHelpTest : public testing_support::DiskTest {};

TEST_F(LoadMenuHelpTest, KeysTypedBehindTheClosingKeyMoveTheHighlightOnTheMenu) {
  for (const char* name : {"ANT.Q_R", "BEE.Q_R", "COW.Q_R"}) Put(name, "\"WORD\"\r\n");
  ExpectTypedAheadKeysAct(
      backend,
      [this] {
        backend = testing_support::ScriptedBackend();
        ScreenTest::SetUp();
      },
      [] {
        files::ListWordFiles();
        files::LoadFileMenu();
      },
      {terminal::kExtended + terminal::kScanDown});
  EXPECT_TEXT(16, 36, "BEE     ", kWhite, kRed);
}

TEST_F(LoadMenuHelpTest, HighlightedRowComesBackAndTheClosingKeyLoadsNothing) {
  for (const char* name : {"ANT.Q_R", "BEE.Q_R", "COW.Q_R"}) Put(name, "\"WORD\"\r\n");
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();
  ExpectHelpLeavesScreen(
      backend,
      [this] {
        backend = testing_support::ScriptedBackend();
        ScreenTest::SetUp();
        Extended(terminal::kScanDown);
      },
      [] {
        files::ListWordFiles();
        files::LoadFileMenu();
      },
      {terminal::kEsc, terminal::kEnter, kUp, kF1}, 10, 34, "LORAMA  ");
  EXPECT_EQ(s.word_count, 0);
  EXPECT_EQ(d.abort_flag, 0);
  EXPECT_TEXT(16, 36, "BEE     ", kWhite, kRed);
}

class PuzzleHelpTest : public testing_support::PuzzleTest {};

TEST_F(PuzzleHelpTest, SelectionBeingMarkedComesBackAndTheClosingKeyActsNot) {
  // SPACE on the T of TAB, then one step right: T and A are marked.
  ExpectHelpLeavesScreen(
      backend,
      [this] {
        Restart();
        SetUpAnimals();
        Play(" R");
      },
      play::RunPuzzleScreen, {terminal::kEsc, terminal::kEnter, kF4, kF5, kF8, kF1, kRight, '5'},
      17, 3, " <F1> HELP ");
  EXPECT_EQ(play::state().sel_count, 2);
  EXPECT_EQ(play::state().words_found, 0);
}

TEST_F(PuzzleHelpTest, EscTypedBehindTheClosingKeyAsksOnThePuzzleScreen) {
  ExpectTypedAheadKeysAct(backend,
                          [this] {
                            Restart();
                            SetUpAnimals();
                          },
                          play::RunPuzzleScreen, {terminal::kEsc});
  EXPECT_TEXT(23, 22, " OK TO QUIT BACK TO MENU   (Y/N) ", kWhite, kRed);
}

TEST_F(PuzzleHelpTest, FunctionKeysWorkAgainAfterThePage) {
  SetUpAnimals();
  Extended(terminal::kScanF1, 0.1);
  Extended(terminal::kScanF8, 0.1);
  Extended(terminal::kScanF8, 0.1);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(ActivePage(), 0);
  EXPECT_EQ(backend.tones.size(), 1u);
  EXPECT_TEXT(23, 30, "PRESS ANY KEY TO CONTINUE", kYellow, kRed);
}

}  // namespace
