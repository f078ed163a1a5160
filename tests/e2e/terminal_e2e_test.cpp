// The terminal backend in a real terminal: each key as the terminal sends it
// decoded to the right code (through the key probe), the request on a terminal too
// small, the signals that end the program, and the drawing without UTF-8.
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <string>
#include <variant>
#include <vector>

#include "e2e/harness.h"
#include "e2e/journeys.h"
#include "terminal/backend.h"

namespace {

using e2e::NamedKey;
using e2e::Session;
using terminal::kExtended;
using terminal::kKeypad;

constexpr const char* kChoice2 = "(2) ..... CREATE a new puzzle.";

struct KeyCase {
  const char* name;
  std::variant<NamedKey, const char*> key;  // a named key, or the bytes a terminal sends
  int raw;
};

const KeyCase kKeyCases[] = {
    {"Up", NamedKey::kUp, kExtended + 72},
    {"Down", NamedKey::kDown, kExtended + 80},
    {"Left", NamedKey::kLeft, kExtended + 75},
    {"Right", NamedKey::kRight, kExtended + 77},
    {"Home", NamedKey::kHome, kExtended + 71},
    {"End", NamedKey::kEnd, kExtended + 79},
    {"Home as tmux sends it", "\x1b[1~", kExtended + 71},
    {"End as tmux sends it", "\x1b[4~", kExtended + 79},
    {"Home as rxvt sends it", "\x1b[7~", kExtended + 71},
    {"End outside keypad mode", "\x1b[F", kExtended + 79},
    {"PgUp", NamedKey::kPgUp, kExtended + 73},
    {"PgDn", NamedKey::kPgDn, kExtended + 81},
    {"F1", NamedKey::kF1, kExtended + 59},
    {"F4", NamedKey::kF4, kExtended + 62},
    {"F5", NamedKey::kF5, kExtended + 63},
    {"F8", NamedKey::kF8, kExtended + 66},
    {"Esc alone", NamedKey::kEsc, 27},
    {"Enter", NamedKey::kEnter, 13},
    {"Backspace", NamedKey::kBackspace, 8},
    {"Space", NamedKey::kSpace, 32},
    {"Ctrl-H", "\x08", 8},
    {"Ctrl-J", "\n", 13},
    {"letter", "q", 'q'},
    {"keypad 7", "\x1bOw", kKeypad + '7'},
    {"keypad 8", "\x1bOx", kKeypad + '8'},
    {"keypad 5", "\x1bOu", kKeypad + '5'},
    {"keypad 5 as begin", "\x1bOE", kKeypad + '5'},
    {"keypad 1", "\x1bOq", kKeypad + '1'},
    {"keypad 3", "\x1bOs", kKeypad + '3'},
    {"keypad 0", "\x1bOp", kKeypad + '0'},
    {"keypad Enter", "\x1bOM", 13},
    {"keypad plus", "\x1bOk", '+'},
};

TEST(TerminalKeys, EachKeyReachesTheProgramAsItsCode) {
  Session probe("", {}, QUILLORAMA_KEY_PROBE);
  ASSERT_TRUE(probe.WaitForTextAt(1, 1, "ready"));
  int count = 0;
  for (const KeyCase& c : kKeyCases) {
    if (std::holds_alternative<NamedKey>(c.key)) {
      probe.SendKey(std::get<NamedKey>(c.key));
    } else {
      probe.Send(std::get<const char*>(c.key));
    }
    std::string want = std::to_string(++count) + ": " + std::to_string(c.raw) + " ";
    EXPECT_TRUE(probe.WaitForTextAt(1, 1, want, 2000)) << c.name << ": " << probe.Row(1);
    count = std::stoi(probe.Row(1));
  }
}

// Under a terminal type whose Backspace is ^H, DEL reaches curses as a plain
// character, and erases all the same.
TEST(TerminalKeys, DelErasesWhereBackspaceIsCtrlH) {
  Session probe("", {"TERM=vt100"}, QUILLORAMA_KEY_PROBE);
  ASSERT_TRUE(probe.WaitForTextAt(1, 1, "ready"));
  probe.Send("\x7f");
  EXPECT_TRUE(probe.WaitForTextAt(1, 1, "1: 8 ")) << probe.Row(1);
  probe.Send("\x08");
  EXPECT_TRUE(probe.WaitForTextAt(1, 1, "2: 8 ")) << probe.Row(1);
}

// A letter outside ASCII arrives as its character, also when its two bytes come in
// separate writes; a key this terminal type does not name is dropped.
TEST(TerminalKeys, KeysWithoutUseAreDroppedAndLettersPastAsciiArrive) {
  Session probe("", {}, QUILLORAMA_KEY_PROBE);
  ASSERT_TRUE(probe.WaitForTextAt(1, 1, "ready"));
  probe.Send("\xc3");
  probe.Settle(100);
  probe.Send("\xa9");
  const std::string e_acute = std::to_string(terminal::kCharacter + 0xe9);
  EXPECT_TRUE(probe.WaitForTextAt(1, 1, "1: " + e_acute + " ")) << probe.Row(1);
  probe.Send("\x1b[57~");
  probe.Send("z");
  EXPECT_TRUE(probe.WaitForTextAt(1, 1, "2: 122 ")) << probe.Row(1);
}

TEST(TerminalSize, SmallTerminalAsksToEnlargeThenCarriesOn) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session));
  session.Resize(20, 60);
  ASSERT_TRUE(session.WaitForText("Please enlarge the terminal to 80 x 25."));
  EXPECT_TRUE(session.WaitForText("(It is 60 x 20.)"));
  std::string request = "Please enlarge the terminal to 80 x 25.";
  EXPECT_EQ(session.Row(10).find(request), (60 - request.size()) / 2) << session.Row(10);
  // A key typed blind while the screen cannot be seen does nothing.
  session.SendKey(NamedKey::kEsc);
  session.Settle(200);

  session.Resize(25, 80);
  ASSERT_TRUE(session.WaitForTextAt(16, 26, kChoice2));
  session.Settle();
  EXPECT_EQ(session.Screen().find("Please enlarge"), std::string::npos);
  EXPECT_EQ(session.Screen().find("Do you really"), std::string::npos);
  e2e::CellInfo corner = session.CellAt(12, 15);
  EXPECT_EQ(corner.ch, "╔");
  EXPECT_EQ(corner.fg, 15);
  EXPECT_EQ(corner.bg, 3);
  EXPECT_EQ(session.CellAt(25, 80).bg, 7);
  // The menu listens again.
  session.SendKey(NamedKey::kEsc);
  EXPECT_TRUE(session.WaitForTextAt(23, 20, " Do you really want to quit Quillorama Y/N "));
}

// Where the terminal differs from the page shown at 80x25 (cells, row by row) placed
// at (top, left), every other cell blank and black, and the cursor at its place
// there; "" when it does not.
std::string PageMismatch(Session& session, const std::vector<e2e::CellInfo>& page, int cursor_row,
                         int cursor_col, int rows, int cols, int top, int left) {
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      e2e::CellInfo cell = session.CellAt(row, col);
      int r = row - top - 1;
      int c = col - left - 1;
      bool inside = r >= 0 && r < 25 && c >= 0 && c < 80;
      e2e::CellInfo want = inside ? page[r * 80 + c] : e2e::CellInfo{" ", cell.fg, 0};
      if (cell.ch != want.ch || cell.fg != want.fg || cell.bg != want.bg) {
        return "(" + std::to_string(row) + ", " + std::to_string(col) + ") is '" + cell.ch + "' " +
               std::to_string(cell.fg) + " on " + std::to_string(cell.bg) + ", not '" + want.ch +
               "' " + std::to_string(want.fg) + " on " + std::to_string(want.bg);
      }
    }
  }
  if (session.CursorRow() != cursor_row + top || session.CursorCol() != cursor_col + left) {
    return "the cursor is at (" + std::to_string(session.CursorRow()) + ", " +
           std::to_string(session.CursorCol()) + ")";
  }
  return "";
}

// At 100x40 the page is centred, the cursor with it, in black; 80x25 puts it back.
TEST(TerminalSize, LargerTerminalCentresThePageInBlack) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session));
  session.Resize(40, 100);
  EXPECT_TRUE(session.WaitForTextAt(16 + 7, 26 + 10, kChoice2)) << session.Screen();
  EXPECT_EQ(session.CellAt(12 + 7, 15 + 10).ch, "╔");

  session.Resize(25, 80);
  ASSERT_TRUE(session.WaitForTextAt(16, 26, kChoice2));
  session.Type("2");
  session.Type("1");
  ASSERT_TRUE(session.WaitForText("Type the word you wish to ADD."));
  session.Settle();
  ASSERT_TRUE(session.CursorVisible());
  const std::vector<e2e::CellInfo> page = e2e::ScreenCells(session);
  const int row = session.CursorRow();
  const int col = session.CursorCol();
  std::string mismatch;
  for (auto [rows, cols, top, left] : {std::array{40, 100, 7, 10}, std::array{25, 80, 0, 0}}) {
    session.Resize(rows, cols);
    EXPECT_TRUE(e2e::WaitUntil(session,
                               [&] {
                                 mismatch =
                                     PageMismatch(session, page, row, col, rows, cols, top, left);
                                 return mismatch.empty();
                               }))
        << rows << "x" << cols << ": " << mismatch;
  }
}

TEST(TerminalCursor, UnderlineOrBlockByScanLines) {
  Session probe("", {}, QUILLORAMA_KEY_PROBE);
  ASSERT_TRUE(probe.WaitForTextAt(1, 1, "ready"));
  probe.Settle();
  EXPECT_TRUE(probe.CursorVisible());
  EXPECT_TRUE(probe.CursorUnderline());
  EXPECT_EQ(probe.CursorRow(), 2);
  EXPECT_EQ(probe.CursorCol(), 1);
  probe.Type("a");
  ASSERT_TRUE(probe.WaitForTextAt(1, 1, "1: 97"));
  probe.Settle();
  EXPECT_TRUE(probe.CursorVisible());
  EXPECT_FALSE(probe.CursorUnderline());
  probe.Type("b");
  ASSERT_TRUE(probe.WaitForTextAt(1, 1, "2: 98"));
  probe.Settle();
  EXPECT_TRUE(probe.CursorUnderline());
}

class EndingSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingSignal, RestoresTheTerminalAndEndsBySignal) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session));
  EXPECT_TRUE(e2e::ReportingOn(session));
  session.Signal(GetParam());
  EXPECT_EQ(session.WaitExit(), 128 + GetParam());
  EXPECT_TRUE(session.TerminalRestored());
  EXPECT_TRUE(session.ModesRestored());
  EXPECT_TRUE(e2e::ReportingOff(session));
}

// A crash signal: the precomputed restore runs in the handler before the signal ends
// the program.
TEST(TerminalSignals, CrashRestoresTheTerminal) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session));
  ASSERT_FALSE(session.ModesRestored());
  session.Signal(SIGSEGV);
  EXPECT_EQ(session.WaitExit(), 128 + SIGSEGV);
  EXPECT_TRUE(session.TerminalRestored());
  EXPECT_TRUE(session.ModesRestored());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         ::testing::Values(SIGINT, SIGHUP, SIGTERM, SIGQUIT, SIGUSR1, SIGUSR2,
                                           SIGALRM, SIGRTMIN),
                         [](const ::testing::TestParamInfo<int>& info) {
                           const char* name = sigabbrev_np(info.param);
                           return std::string(name ? name : "RTMIN");
                         });

TEST(TerminalSignals, ClosedTerminalEndsTheProgram) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session));
  session.CloseTerminal();
  EXPECT_EQ(session.WaitExit(), 128 + SIGHUP);
}

TEST(TerminalSignals, CtrlCEndsLikeSigint) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session));
  session.Send("\x03");
  EXPECT_EQ(session.WaitExit(), 128 + SIGINT);
  EXPECT_TRUE(session.TerminalRestored());
}

// Ctrl-Z under a shell with job control: the shell gets the terminal back, and
// after fg the menu is on the screen again as it was.
TEST(TerminalSignals, CtrlZSuspendsAndResumesWithTheScreenIntact) {
  Session shell("", {"PS1=$ ", "HISTFILE=/dev/null"}, "/bin/bash", {"--norc", "--noprofile", "-i"});
  ASSERT_TRUE(shell.WaitForText("$ "));
  shell.Type(std::string(QUILLORAMA_BINARY) + "\r");
  ASSERT_TRUE(e2e::ReachMainMenu(shell));
  shell.Send("\x1a");
  ASSERT_TRUE(shell.WaitForText("Stopped"));
  EXPECT_TRUE(shell.TerminalRestored());
  EXPECT_EQ(shell.Screen().find("CREATE"), std::string::npos);

  shell.Type("fg\r");
  ASSERT_TRUE(shell.WaitForTextAt(16, 26, kChoice2));
  shell.Settle();
  EXPECT_EQ(shell.CellAt(12, 15).ch, "╔");
  EXPECT_EQ(shell.CellAt(13, 66).bg, 1);
  EXPECT_TRUE(shell.WaitForTextAt(4, 30, "QUILLORAMA Revision 7.0"));
  EXPECT_EQ(shell.Screen().find("Stopped"), std::string::npos);
  shell.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(shell.WaitForTextAt(23, 20, " Do you really want to quit Quillorama Y/N "));
  shell.Type("y");
  ASSERT_TRUE(shell.WaitForText("$ "));
  EXPECT_TRUE(shell.TerminalRestored());
  shell.Type("echo \"status $?\"\r");
  EXPECT_TRUE(shell.WaitForText("status 0"));
}

TEST(TerminalLocale, WithoutUtf8BoxesUseLineDrawing) {
  Session session("", {"LANG=C"});
  ASSERT_TRUE(e2e::ReachMainMenu(session));
  session.Settle();
  // The terminal's line-drawing set shows as the single-line box characters.
  EXPECT_TRUE(session.WaitForTextAt(12, 15, "┌─────"));
  EXPECT_TRUE(session.WaitForTextAt(18, 15, "└─────"));
  EXPECT_EQ(session.CellAt(12, 65).ch, "┐");
  EXPECT_EQ(session.CellAt(13, 65).ch, "│");
  EXPECT_EQ(session.CellAt(18, 65).ch, "┘");
  // The shadow's full blocks: the block glyph, or a reversed blank of the same look
  // where the line-drawing set has no block.
  e2e::CellInfo shadow = session.CellAt(13, 66);
  bool block = shadow.ch == "█" && shadow.fg == 8 && shadow.bg == 1;
  bool reversed_blank = shadow.ch == " " && shadow.bg == 8;
  EXPECT_TRUE(block || reversed_blank) << shadow.ch << " " << shadow.fg << "/" << shadow.bg;
  EXPECT_EQ(session.CellAt(14, 26).fg, 15);
  EXPECT_EQ(session.CellAt(14, 26).bg, 3);
}

// On an 8-colour terminal the bright colours are their dark forms drawn bold.
TEST(TerminalColours, EightColoursShowBrightAsBold) {
  Session session("", {"TERM=xterm"});
  ASSERT_TRUE(e2e::ReachMainMenu(session));
  session.Settle();
  struct Want {
    int row, col, fg, bg;
  };
  for (Want w : {Want{14, 26, 15, 3}, Want{13, 66, 8, 1}, Want{4, 30, 0, 7}, Want{1, 1, 15, 7},
                 Want{3, 3, 15, 4}}) {
    e2e::CellInfo cell = session.CellAt(w.row, w.col);
    EXPECT_EQ(cell.fg, w.fg) << w.row << "," << w.col;
    EXPECT_EQ(cell.bg, w.bg) << w.row << "," << w.col;
  }
}

}  // namespace
