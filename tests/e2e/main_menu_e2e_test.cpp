// The main menu as a user meets it in a real terminal: every cell of the screen,
// keys that change nothing, the quit prompt, and the terminal given back on the way
// out, by the quit and by a signal.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

using e2e::NamedKey;
using e2e::Session;

constexpr int kWhite = 15, kGrey = 7, kBlack = 0, kRed = 4, kCyan = 3, kDarkGrey = 8, kBlue = 1;

struct Expected {
  std::string ch;
  int fg;
  int bg;
};

using ExpectedScreen = std::vector<std::vector<Expected>>;

// The screen a user should see, built from the menu's layout: white on grey, three
// header boxes, the choice box, each box with its double frame and its shadow.
class MenuModel {
 public:
  MenuModel() : cells_(26, std::vector<Expected>(81, {" ", kWhite, kGrey})) {
    Box(3, 26, 7, 56, kBlack, kGrey);
    Text(4, 30, "QUILLORAMA Revision 7.0", kBlack, kGrey);
    Box(2, 2, 5, 11, kWhite, kRed);
    Text(3, 3, "< ESC. >", kWhite, kRed);
    Text(4, 5, "QUIT", kWhite, kRed);
    Box(2, 69, 5, 78, kWhite, kRed);
    Text(3, 71, "< F1 >", kWhite, kRed);
    Text(4, 72, "HELP", kWhite, kRed);
    Box(12, 15, 18, 65, kWhite, kCyan);
    Text(14, 26, "(1) ..... LOAD a File from disk.", kWhite, kCyan);
    Text(16, 26, "(2) ..... CREATE a new puzzle.", kWhite, kCyan);
  }

  const Expected& At(int row, int col) const { return cells_[row][col]; }

  // The menu after a quit question answered N: its row blanked grey on grey.
  void QuestionCleared() {
    for (int c = 1; c <= 80; ++c) Put(23, c, " ", kGrey, kGrey);
  }

 private:
  void Put(int row, int col, const std::string& ch, int fg, int bg) {
    if (row <= 25 && col <= 80) cells_[row][col] = {ch, fg, bg};
  }

  void Text(int row, int col, const std::string& text, int fg, int bg) {
    for (size_t i = 0; i < text.size(); ++i)
      Put(row, col + static_cast<int>(i), text.substr(i, 1), fg, bg);
  }

  void Box(int top, int left, int bottom, int right, int fg, int bg) {
    for (int r = top; r <= bottom; ++r) {
      for (int c = left; c <= right; ++c) Put(r, c, " ", fg, bg);
      Put(r + 1, right + 1, "█", kDarkGrey, kBlue);
      Put(r + 1, right + 2, "█", kDarkGrey, kBlue);
    }
    for (int c = left + 2; c <= right + 1; ++c) Put(bottom + 1, c, "█", kDarkGrey, kBlue);
    for (int c = left + 1; c < right; ++c) {
      Put(top, c, "═", fg, bg);
      Put(bottom, c, "═", fg, bg);
    }
    for (int r = top + 1; r < bottom; ++r) {
      Put(r, left, "║", fg, bg);
      Put(r, right, "║", fg, bg);
    }
    Put(top, left, "╔", fg, bg);
    Put(top, right, "╗", fg, bg);
    Put(bottom, left, "╚", fg, bg);
    Put(bottom, right, "╝", fg, bg);
  }

  std::vector<std::vector<Expected>> cells_;
};

// Lists every cell where the terminal differs from the model (at most a few).
std::string Differences(Session& session, const MenuModel& model) {
  std::string report;
  int shown = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      e2e::CellInfo cell = session.CellAt(row, col);
      const Expected& want = model.At(row, col);
      if (cell.ch == want.ch && cell.fg == want.fg && cell.bg == want.bg && !cell.blink) continue;
      if (++shown > 8) return report + " ...";
      report += " (" + std::to_string(row) + "," + std::to_string(col) + ") got '" + cell.ch +
                "' " + std::to_string(cell.fg) + "/" + std::to_string(cell.bg) + " want '" +
                want.ch + "' " + std::to_string(want.fg) + "/" + std::to_string(want.bg);
    }
  }
  return report;
}

class MainMenuE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(e2e::ReachMainMenu(session));
    session.Settle();
  }

  void ExpectPrompt() {
    ASSERT_TRUE(session.WaitForTextAt(23, 20, " Do you really want to quit Quillorama Y/N "));
    session.Settle();
    for (int col = 20; col <= 62; ++col) {
      EXPECT_EQ(session.CellAt(23, col).fg, kWhite) << col;
      EXPECT_EQ(session.CellAt(23, col).bg, kRed) << col;
    }
    EXPECT_EQ(session.CursorCol(), 63);
  }

  Session session;
};

TEST_F(MainMenuE2e, EveryCellAsLaidOut) {
  MenuModel model;
  EXPECT_EQ(Differences(session, model), "");
  EXPECT_FALSE(session.CursorVisible());
}

TEST_F(MainMenuE2e, OtherKeysChangeNothing) {
  MenuModel model;
  session.Type("x3 a");
  for (NamedKey key :
       {NamedKey::kEnter, NamedKey::kBackspace, NamedKey::kUp, NamedKey::kDown, NamedKey::kLeft,
        NamedKey::kRight, NamedKey::kHome, NamedKey::kEnd, NamedKey::kPgUp, NamedKey::kPgDn,
        NamedKey::kF4, NamedKey::kF5, NamedKey::kF8}) {
    session.SendKey(key);
  }
  // The quit prompt, and N clearing it, show every key before them was read.
  session.SendKey(NamedKey::kEsc);
  ExpectPrompt();
  session.Type("n");
  ASSERT_TRUE(session.WaitForTextAt(23, 20, std::string(43, ' ')));
  model.QuestionCleared();
  EXPECT_EQ(Differences(session, model), "");
  EXPECT_EQ(session.WaitExit(0), -1);
}

TEST_F(MainMenuE2e, QuitPromptTakesOnlyYesOrNo) {
  session.SendKey(NamedKey::kEsc);
  ExpectPrompt();
  session.Type("n");
  ASSERT_TRUE(session.WaitForTextAt(23, 20, std::string(43, ' ')));
  session.Settle();
  for (int col = 1; col <= 80; ++col) {
    EXPECT_EQ(session.CellAt(23, col).fg, kGrey) << col;
    EXPECT_EQ(session.CellAt(23, col).bg, kGrey) << col;
  }

  // The menu still listens: a second ESC asks again; other keys leave the question
  // open (taken as an answer, the 1 behind them would open the load menu), and Y ends
  // the program.
  session.SendKey(NamedKey::kEsc);
  ExpectPrompt();
  session.SendKey(NamedKey::kEsc);
  session.SendKey(NamedKey::kEnter);
  session.SendKey(NamedKey::kUp);
  session.Type("x1");
  session.Type("Y");
  EXPECT_EQ(session.WaitExit(), 0);
  EXPECT_TRUE(session.TerminalRestored());
}

TEST_F(MainMenuE2e, LowerCaseYesQuitsToo) {
  session.SendKey(NamedKey::kEsc);
  ExpectPrompt();
  session.Type("y");
  EXPECT_EQ(session.WaitExit(), 0);
  EXPECT_TRUE(session.TerminalRestored());
}

TEST_F(MainMenuE2e, TerminationSignalRestoresTheTerminal) {
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitExit(), 128 + SIGTERM);
  EXPECT_TRUE(session.TerminalRestored());
}

}  // namespace
