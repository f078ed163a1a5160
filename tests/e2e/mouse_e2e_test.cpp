// The mouse in a real terminal: the reporting modes switched on at start and off at
// quit (the startup and terminal tests check them off after a fatal error and an
// ending signal), clicks on menus and legends in both report forms, the wheel in the
// load menu, and words found on the grid by a drag, a fast drag and two clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

using e2e::Direction;
using e2e::ScreenGrid;
using e2e::Session;
using e2e::WaitUntil;

constexpr const char* kOptionsTitle = "QUILLORAMA PUZZLE :-";

TEST(MouseE2e, MenusAnswerClicksAndQuitSwitchesReportingOff) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  EXPECT_TRUE(e2e::ReportingOn(session));
  session.Click(16, 40);  // (2) ..... CREATE
  ASSERT_TRUE(session.WaitForText(kOptionsTitle)) << session.Screen();
  session.Click(22, 5);  // 1 Add Word
  ASSERT_TRUE(session.WaitForText("Type the word you wish to ADD")) << session.Screen();
  // The entry field takes keys only: a click on item 4 types nothing.
  session.Click(22, 50);
  session.Type("OWL\r");
  ASSERT_TRUE(session.WaitForTextAt(6, 7, "OWL")) << session.Screen();
  session.Click(19, 10);  // <ESC> - QUIT, with the changed list: the save question
  ASSERT_TRUE(session.WaitForText("Save now (Y/N)")) << session.Screen();
  session.Click(19, 10);
  session.Type("n");
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Click(3, 5);  // the QUIT box
  ASSERT_TRUE(session.WaitForText("Do you really want to quit")) << session.Screen();
  session.Click(23, 40);
  session.Settle(200);
  EXPECT_TRUE(session.WaitForText("Do you really want to quit", 0));
  session.Type("y");
  EXPECT_EQ(session.WaitExit(), 0);
  EXPECT_TRUE(session.TerminalRestored());
  EXPECT_TRUE(e2e::ReportingOff(session));
}

TEST(MouseE2e, LoadMenuFollowsTheWheelAndClicks) {
  Session session(e2e::WordDir({"ANT", "BEE", "CAT", "DOG", "EMU"}));
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Click(14, 30);  // (1) ..... LOAD
  ASSERT_TRUE(session.WaitForTextAt(16, 36, "ANT     ")) << session.Screen();
  session.Wheel(false);
  ASSERT_TRUE(session.WaitForTextAt(16, 36, "BEE     ")) << session.Screen();
  session.Click(18, 38);  // two rows below the highlight
  ASSERT_TRUE(session.WaitForTextAt(16, 36, "DOG     ")) << session.Screen();
  session.Wheel(true);
  ASSERT_TRUE(session.WaitForTextAt(16, 36, "CAT     ")) << session.Screen();
  session.Click(19, 38);  // no name there: nothing happens
  session.Click(16, 38);  // the highlighted name loads
  ASSERT_TRUE(session.WaitForText(kOptionsTitle)) << session.Screen();
  EXPECT_TRUE(session.WaitForText("CAT     "));
}

TEST(MouseE2e, AReportSplitAcrossTwoReadsCounts) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Send("\x1b[<0;30;1");
  session.Settle(5);  // within the ESC delay
  session.Send("4M\x1b[<0;30;14m");
  EXPECT_TRUE(session.WaitForText("NO data files found on disk.")) << session.Screen();
}

// The older report form: ESC [ M and three bytes of 32 plus the button, the column and
// the row, a release naming button 3. A click in it counts where it lands, and one on
// no item does nothing.
TEST(MouseE2e, TheOlderReportFormIsAClickToo) {
  auto old_form = [](int button, int row, int col) {
    return std::string("\x1b[M") + static_cast<char>(32 + button) + static_cast<char>(32 + col) +
           static_cast<char>(32 + row);
  };
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Send(old_form(0, 15, 30) + old_form(3, 15, 30));  // between the two items
  session.Settle(200);
  EXPECT_TRUE(session.WaitForTextAt(14, 26, "(1) ..... LOAD", 0)) << session.Screen();
  EXPECT_FALSE(session.WaitForText("NO data files found on disk.", 0)) << session.Screen();
  session.Send(old_form(0, 16, 30) + old_form(3, 16, 30));  // (2) ..... CREATE
  EXPECT_TRUE(session.WaitForText(kOptionsTitle)) << session.Screen();
}

// On a larger terminal the page stands centred, and clicks count where it is drawn.
TEST(MouseE2e, ClicksFollowTheCentredPage) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Resize(31, 100);  // the page 3 rows down and 10 columns right
  ASSERT_TRUE(session.WaitForTextAt(17, 36, "(1) ..... LOAD")) << session.Screen();
  session.Click(14, 30);  // where the line stood before: above the box now
  session.Click(1, 1);    // the surround
  session.Settle(200);
  EXPECT_TRUE(session.WaitForTextAt(17, 36, "(1) ..... LOAD", 0)) << session.Screen();
  session.Click(17, 40);
  EXPECT_TRUE(session.WaitForText("NO data files found on disk.")) << session.Screen();
}

// With --no-mouse, or a terminal whose entry names no mouse, reporting is never asked
// for and the screen is drawn as ever.
TEST(MouseE2e, NoMouseOptionOrTerminalLeavesReportingOff) {
  struct Case {
    std::vector<std::string> env;
    std::vector<std::string> args;
  } cases[] = {{{}, {"--no-mouse"}}, {{"TERM=vt220"}, {}}};
  for (const Case& c : cases) {
    Session session("", c.env, "", c.args);
    ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
    EXPECT_FALSE(session.ReportsDrags());
    EXPECT_EQ(session.Output().find("\x1b[?100"), std::string::npos);
  }
}

// A puzzle of four words on the screen, its grid read back.
class MousePlayE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE", "MOUSE"});
    ASSERT_FALSE(HasFatalFailure());
    grid = e2e::ReadGrid(session);
    ASSERT_GE(grid.rows.size(), 5u) << session.Screen();
  }

  // The screen row and column of grid cell k of word (0 the first letter).
  struct Cell {
    int row, col;
  };
  Cell CellOf(const std::string& word, int k) {
    int r0 = 0;
    int c0 = 0;
    Direction dir{};
    EXPECT_TRUE(e2e::Locate(grid, word, r0, c0, dir)) << word;
    return {grid.top + r0 + dir.dr * k, grid.left + 2 * (c0 + dir.dc * k)};
  }

  bool Found(int count) {
    return session.WaitForTextAt(1, 63, "WORDS FOUND : " + std::to_string(count) + " ");
  }

  Session session{"", e2e::FastClock()};
  ScreenGrid grid;
};

TEST_F(MousePlayE2e, WordsFoundByDragFastDragAndTwoClicks) {
  // A miss first: two neighbouring letters, put back green.
  Cell a = CellOf("HORSE", 0);
  Cell b = CellOf("HORSE", 1);
  session.Click(a.row, a.col);
  ASSERT_TRUE(WaitUntil(session, [&] { return session.CellAt(a.row, a.col).fg == 15; }));
  session.Click(b.row, b.col);
  EXPECT_TRUE(WaitUntil(session, [&] {
    return session.CellAt(a.row, a.col).fg == 2 && session.CellAt(b.row, b.col).fg == 2;
  })) << session.Screen();
  EXPECT_TRUE(Found(0));

  for (int k = 0; k < 5; ++k) {
    Cell c = CellOf("HORSE", k);
    if (k == 0) {
      session.MousePress(c.row, c.col);
    } else {
      session.MouseMove(c.row, c.col);
    }
  }
  Cell e = CellOf("HORSE", 4);
  session.MouseRelease(e.row, e.col);
  ASSERT_TRUE(Found(1)) << session.Screen();

  Cell first = CellOf("MOUSE", 0);
  Cell last = CellOf("MOUSE", 4);
  session.MousePress(first.row, first.col);
  session.MouseMove(last.row, last.col);
  session.MouseRelease(last.row, last.col);
  ASSERT_TRUE(Found(2)) << session.Screen();
  // Every letter between the two reported cells was selected: all turn black on grey.
  Cell middle = CellOf("MOUSE", 2);
  EXPECT_TRUE(WaitUntil(session, [&] { return session.CellAt(middle.row, middle.col).bg == 7; }));

  Cell from = CellOf("CAT", 0);
  Cell to = CellOf("CAT", 2);
  session.Click(from.row, from.col);
  session.Click(to.row, to.col);
  ASSERT_TRUE(Found(3)) << session.Screen();
  // DOG is left to find: the completion display and a click that ends it are the
  // finale's screen tests', on the scripted backend's clock.
}

TEST_F(MousePlayE2e, LegendLabelsAreTheirKeys) {
  session.Click(23, 55);  // <F8> CHEAT
  ASSERT_TRUE(session.WaitForTextAt(23, 30, "PRESS ANY KEY TO CONTINUE")) << session.Screen();
  session.Click(5, 60);
  ASSERT_TRUE(session.WaitForTextAt(23, 52, "<F8> CHEAT")) << session.Screen();
  session.Click(23, 8);  // <F1> HELP
  ASSERT_TRUE(session.WaitForText("QUILLORAMA HELP - SCREEN PUZZLE")) << session.Screen();
  session.Click(23, 8);
  ASSERT_TRUE(session.WaitForTextAt(23, 3, "<F1> HELP")) << session.Screen();
  session.Click(23, 70);  // <ESC> QUIT
  ASSERT_TRUE(session.WaitForText("OK TO QUIT BACK TO MENU")) << session.Screen();
  session.Click(23, 40);
  session.Type("y");
  EXPECT_TRUE(session.WaitForText(kOptionsTitle)) << session.Screen();
}

}  // namespace
