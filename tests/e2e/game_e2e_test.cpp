// The game beyond one sitting in a real terminal: a half-solved puzzle left and
// resumed in a later run, a puzzle kept through SIGTERM, the save removed once solved,
// the finale's time and best time, a damaged save and an unwritable state folder
// passed over, the hint's lit letter, --no-timer, and NO_COLOR.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

using e2e::Direction;
using e2e::ListEntry;
using e2e::NamedKey;
using e2e::ScreenGrid;
using e2e::Session;
using e2e::WaitUntil;

constexpr const char* kResume = "(3) ..... RESUME the last puzzle.";
const std::initializer_list<std::string> kWords = {"CAT", "DOG", "HORSE"};

// A session on the fast clock whose saves go to state, a folder that outlives it.
std::vector<std::string> StateEnv(const std::string& state, int rate = e2e::kFastClockRate) {
  return e2e::FastClock({"XDG_STATE_HOME=" + state}, rate);
}

std::string SavePath(const std::string& state) { return state + "/quillorama/saved-game"; }

// The grid of the puzzle screen once its play loop has begun (the cursor stands on the
// grid's first cell), so that keys sent from now on meet the loop.
ScreenGrid PlayReady(Session& session) {
  ScreenGrid grid = e2e::ReadGrid(session);
  EXPECT_TRUE(WaitUntil(session, [&] {
    return session.CursorVisible() && session.CursorRow() == grid.top &&
           session.CursorCol() == grid.left;
  })) << session.Screen();
  return grid;
}

// Marks word where the grid has it and waits until found words are counted; the
// cursor's grid cell follows in row and col.
void FindWord(Session& session, const ScreenGrid& grid, const std::string& word, int& row, int& col,
              int found) {
  ASSERT_TRUE(e2e::MarkWordAt(session, grid, word, static_cast<int>(word.size()), row, col))
      << word << "\n"
      << session.Screen();
  if (found == 0) return;
  std::string count = "WORDS FOUND : " + std::to_string(found) + " ";
  ASSERT_TRUE(session.WaitForTextAt(1, 63, count))
      << session.Screen() << "cursor at " << session.CursorRow() << "," << session.CursorCol()
      << ", the word's last cell at " << grid.top + row << "," << grid.left + 2 * col;
}

// Leaves the puzzle screen for the options menu, then the program from the main menu.
void QuitFromPuzzle(Session& session) {
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForText("OK TO QUIT BACK TO MENU")) << session.Screen();
  session.Type("y");
  ASSERT_TRUE(session.WaitForText(" 5 Save ")) << session.Screen();
}

// From the options menu of the new list back to the main menu, the list not saved.
void ToMainMenu(Session& session) {
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForText("Save now (Y/N)")) << session.Screen();
  session.Type("n");
  ASSERT_TRUE(session.WaitForText("(2) ..... CREATE")) << session.Screen();
}

// The grid's cells of word (found by Locate) are black on grey.
::testing::AssertionResult Greyed(Session& session, const ScreenGrid& grid,
                                  const std::string& word) {
  int r0 = 0;
  int c0 = 0;
  Direction dir{};
  if (!e2e::Locate(grid, word, r0, c0, dir)) return ::testing::AssertionFailure() << "no " << word;
  for (size_t k = 0; k < word.size(); ++k) {
    int r = grid.top + r0 + dir.dr * static_cast<int>(k);
    int c = grid.left + 2 * (c0 + dir.dc * static_cast<int>(k));
    e2e::CellInfo cell = session.CellAt(r, c);
    if (cell.fg != 0 || cell.bg != 7) {
      return ::testing::AssertionFailure()
             << word << " cell " << k << " is " << cell.fg << " on " << cell.bg;
    }
  }
  return ::testing::AssertionSuccess();
}

// Starts the program on the main menu with its saves in state.
void StartOnMenu(Session& session) { ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen(); }

// Starts the program on the main menu, which offers the saved puzzle.
void StartOnResume(Session& session) {
  StartOnMenu(session);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(session.WaitForTextAt(18, 26, kResume)) << session.Screen();
}

// Starts a puzzle of kWords and waits until it can be played; its grid (none when the
// start failed, the failure recorded).
ScreenGrid StartPlaying(Session& session) {
  e2e::StartPuzzle(session, kWords);
  if (::testing::Test::HasFatalFailure()) return {};
  return PlayReady(session);
}

TEST(GameJourney, AHalfSolvedPuzzleResumesInTheNextRun) {
  std::string state = e2e::MakeTempDir();
  ScreenGrid grid;
  {
    Session session("", StateEnv(state));
    grid = StartPlaying(session);
    ASSERT_FALSE(HasFatalFailure());
    int row = 0;
    int col = 0;
    // A word of five letters: a copy made of filler letters too is most unlikely.
    FindWord(session, grid, "HORSE", row, col, 1);
    ASSERT_FALSE(HasFatalFailure());
    // Saved after the word: the file is there before the screen is left.
    EXPECT_TRUE(WaitUntil(session, [&] { return std::filesystem::exists(SavePath(state)); }));
    QuitFromPuzzle(session);
    ToMainMenu(session);
    ASSERT_TRUE(session.WaitForText(kResume)) << session.Screen();
    session.SendKey(NamedKey::kEsc);
    ASSERT_TRUE(session.WaitForText("Do you really want to quit")) << session.Screen();
    session.Type("y");
    EXPECT_EQ(session.WaitExit(), 0);
  }
  Session session("", StateEnv(state));
  StartOnResume(session);
  ASSERT_FALSE(HasFatalFailure());
  session.Type("3");
  ASSERT_TRUE(session.WaitForTextAt(1, 63, "WORDS FOUND : 1 ")) << session.Screen();
  ASSERT_TRUE(session.WaitForText("<F2> HINT")) << session.Screen();
  ScreenGrid again = e2e::ReadGrid(session);
  EXPECT_EQ(again.rows, grid.rows);
  EXPECT_EQ(again.top, grid.top);
  EXPECT_TRUE(Greyed(session, again, "HORSE"));
  EXPECT_FALSE(Greyed(session, again, "CAT"));
  std::vector<ListEntry> list = e2e::ReadList(session);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(session.CellAt(list[2].row, list[2].col).fg, 7);   // HORSE, found
  EXPECT_EQ(session.CellAt(list[0].row, list[0].col).fg, 11);  // CAT, still to find
  // The clock goes on from the time saved.
  EXPECT_TRUE(session.WaitForTextAt(1, 1, "TIME 0:")) << session.Screen();
}

TEST(GameJourney, SigtermKeepsThePuzzle) {
  std::string state = e2e::MakeTempDir();
  ScreenGrid grid;
  {
    Session session("", StateEnv(state));
    grid = StartPlaying(session);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(std::filesystem::exists(SavePath(state)));
    session.Signal(SIGTERM);
    EXPECT_EQ(session.WaitExit(), 128 + SIGTERM);
    EXPECT_TRUE(session.TerminalRestored());
  }
  ASSERT_TRUE(std::filesystem::exists(SavePath(state)));
  Session session("", StateEnv(state));
  StartOnResume(session);
  ASSERT_FALSE(HasFatalFailure());
  session.Click(18, 40);
  ASSERT_TRUE(session.WaitForTextAt(1, 63, "WORDS FOUND : 0 ")) << session.Screen();
  ASSERT_TRUE(session.WaitForText("HORSE")) << session.Screen();
  EXPECT_EQ(e2e::ReadGrid(session).rows, grid.rows);
}

TEST(GameJourney, ASolvedPuzzleShowsItsTimeKeepsTheBestAndLeavesNoSave) {
  std::string state = e2e::MakeTempDir();
  // A slower fast clock: the times shown stay well under a minute on a busy machine.
  Session session("", StateEnv(state, 4));
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    if (run == 1) {
      e2e::StartPuzzle(session, kWords);
    } else {
      session.SendKey(NamedKey::kEnter);
      ASSERT_TRUE(session.WaitForText("<F8> CHEAT", 15000)) << session.Screen();
      ASSERT_TRUE(session.WaitForText("HORSE")) << session.Screen();
    }
    ASSERT_FALSE(HasFatalFailure());
    ScreenGrid grid = PlayReady(session);
    int row = 0;
    int col = 0;
    FindWord(session, grid, "CAT", row, col, 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(WaitUntil(session, [&] { return std::filesystem::exists(SavePath(state)); }));
    // The second puzzle takes a hint: it keeps no best time.
    if (run == 2) session.SendKey(NamedKey::kF2);
    FindWord(session, grid, "DOG", row, col, 2);
    FindWord(session, grid, "HORSE", row, col, 0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(session.WaitForTextAt(9, 50, " WELL DONE ", 10000)) << session.Screen();
    std::string times = session.Row(15);
    EXPECT_TRUE(std::regex_search(times, std::regex("TIME 0:[0-5][0-9]   BEST 0:[0-5][0-9]")))
        << times;
    if (run == 1) {
      EXPECT_NE(session.Row(17).find("A NEW BEST TIME !"), std::string::npos) << session.Screen();
    } else {
      EXPECT_NE(session.Row(17).find("HELP WAS USED: NO BEST TIME KEPT"), std::string::npos)
          << session.Screen();
    }
    EXPECT_FALSE(std::filesystem::exists(SavePath(state)));
    session.Type("x");
    ASSERT_TRUE(session.WaitForText(" 5 Save ")) << session.Screen();
  }
  std::ifstream table(state + "/quillorama/best-times");
  std::string header;
  std::string best;
  std::getline(table, header);
  std::getline(table, best);
  EXPECT_EQ(header, "quillorama best times 1");
  EXPECT_TRUE(std::regex_match(best, std::regex("best [0-9]+ [0-9]+ [0-9]+ 510 0 NEW FILE")))
      << best;
}

TEST(GameJourney, ADamagedSaveIsPassedOverAndReplaced) {
  std::string state = e2e::MakeTempDir();
  std::filesystem::create_directories(state + "/quillorama");
  std::ofstream(SavePath(state)) << "quillorama saved game 1\nlist CUT SHO";
  Session session("", StateEnv(state));
  StartOnMenu(session);
  ASSERT_TRUE(session.WaitForText("The saved puzzle cannot be read")) << session.Screen();
  EXPECT_EQ(session.Row(18).find("RESUME"), std::string::npos);
  session.Type("3");  // no RESUME: the key does nothing
  session.Settle(300);
  EXPECT_NE(session.Screen().find("(2) ..... CREATE"), std::string::npos) << session.Screen();
  ScreenGrid grid = StartPlaying(session);
  ASSERT_FALSE(HasFatalFailure());
  int row = 0;
  int col = 0;
  FindWord(session, grid, "CAT", row, col, 1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(WaitUntil(session, [&] {
    std::ifstream in(SavePath(state));
    std::string first;
    std::getline(in, first);
    return first == "quillorama saved game 1" && in.peek() == 'l';
  }));
  QuitFromPuzzle(session);
  ToMainMenu(session);
  EXPECT_TRUE(session.WaitForTextAt(18, 26, kResume)) << session.Screen();
}

TEST(GameJourney, AnUnwritableStateFolderNeverStopsPlay) {
  std::string state = e2e::DirWithMode(0555);
  std::vector<std::string> args = e2e::NobodyArgs(StateEnv(state));
  args.push_back("--quiet");
  Session session(e2e::DirWithMode(0777), {}, e2e::kSetpriv, args);
  ScreenGrid grid = StartPlaying(session);
  ASSERT_FALSE(HasFatalFailure());
  int row = 0;
  int col = 0;
  FindWord(session, grid, "CAT", row, col, 1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(session.WaitForText("THE PUZZLE CANNOT BE SAVED")) << session.Screen();
  // The legend comes back with the next key (one play has no use for), and the note
  // is not shown again.
  session.Type("x");
  ASSERT_TRUE(session.WaitForText("<F2> HINT")) << session.Screen();
  FindWord(session, grid, "DOG", row, col, 2);
  ASSERT_FALSE(HasFatalFailure());
  session.Settle(500);
  EXPECT_EQ(session.Screen().find("CANNOT BE SAVED"), std::string::npos) << session.Screen();
  FindWord(session, grid, "HORSE", row, col, 0);
  EXPECT_TRUE(session.WaitForTextAt(9, 50, " WELL DONE ", 10000)) << session.Screen();
}

TEST(GameJourney, F2LightsTheFirstLetterOfAWordToFind) {
  Session session("", e2e::FastClock());
  ScreenGrid grid = StartPlaying(session);
  ASSERT_FALSE(HasFatalFailure());
  int row = 0;
  int col = 0;
  FindWord(session, grid, "HORSE", row, col, 1);
  ASSERT_FALSE(HasFatalFailure());
  // The longest word is hidden first and the hints start there: found, it is passed by.
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    if (press == 0) {
      session.SendKey(NamedKey::kF2);
    } else {
      session.Click(23, 18);  // <F2> HINT
    }
    std::vector<e2e::CellInfo> lit;
    int lit_row = 0;
    int lit_col = 0;
    ASSERT_TRUE(WaitUntil(session, [&] {
      for (int r = grid.top; r < grid.top + static_cast<int>(grid.rows.size()); ++r) {
        for (int c = grid.left; c < grid.left + 2 * static_cast<int>(grid.rows.size()); c += 2) {
          if (session.CellAt(r, c).blink) {
            lit_row = r;
            lit_col = c;
            return true;
          }
        }
      }
      return false;
    })) << session.Screen();
    int r = lit_row - grid.top;
    int c = (lit_col - grid.left) / 2;
    // The lit letter begins CAT or DOG, read one way or another from it.
    bool begins = false;
    for (const char* word : {"CAT", "DOG"}) {
      for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
          begins = begins || ((dr != 0 || dc != 0) && e2e::ReadsAt(grid, word, r, c, dr, dc));
        }
      }
    }
    EXPECT_TRUE(begins) << r << "," << c << "\n" << session.Screen();
    // The next key puts it back.
    session.Type("x");
    EXPECT_TRUE(WaitUntil(session, [&] { return !session.CellAt(lit_row, lit_col).blink; }));
  }
}

// The clock 1.2 s after the puzzle shows, on a clock four times as fast: 300 ms.
TEST(GameJourney, TheClockShowsWithoutNoTimer) {
  Session session("", e2e::FastClock({}, 4));
  e2e::StartPuzzle(session, kWords);
  ASSERT_FALSE(HasFatalFailure());
  session.Settle(300);
  EXPECT_TRUE(session.WaitForTextAt(1, 1, "TIME 0:0")) << session.Screen();
}

// On the fast clock the program lives through three seconds of play in 300 ms, its
// clock never drawn.
TEST(GameJourney, NoTimerHidesTheClock) {
  Session session("", e2e::FastClock(), "", {"--no-timer"});
  e2e::StartPuzzle(session, kWords);
  ASSERT_FALSE(HasFatalFailure());
  session.Settle(300);
  EXPECT_EQ(session.Row(1).substr(0, 11), std::string(11, ' ')) << session.Screen();
}

TEST(GameJourney, NoColorWritesNoColourEscape) {
  Session session("", e2e::FastClock({"NO_COLOR=1"}));
  e2e::StartPuzzle(session, kWords);
  ASSERT_FALSE(HasFatalFailure());
  session.SendKey(NamedKey::kF2);
  // The lit letter still stands apart: it blinks.
  EXPECT_TRUE(WaitUntil(session, [&] {
    for (int r = 2; r <= 22; ++r) {
      for (int c = 1; c <= 41; ++c) {
        if (session.CellAt(r, c).blink) return true;
      }
    }
    return false;
  })) << session.Screen();
  // Any SGR that sets a colour: 30-49 and their 256-colour and bright forms, in all
  // the program wrote up to and with the lit letter.
  std::regex colour("\x1b\\[([0-9;]*;)?(3[0-9]|4[0-9]|9[0-7]|10[0-7])(;[0-9;]*)?m");
  EXPECT_FALSE(std::regex_search(session.Output(), colour));
}

}  // namespace
