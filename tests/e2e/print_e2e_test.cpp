// Printing through a real print scheduler the test starts itself: the job's bytes
// against the layout of the grid read off the screen, a second copy, the user's
// default and options from lpoptions, a stopped queue, a printer out of paper, a
// scheduler that stops answering and no scheduler at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"
#include "e2e/print_server.h"
#include "e2e/stalling_scheduler.h"
#include "terminal/text.h"

namespace {

using e2e::NamedKey;
using e2e::PrintServer;
using e2e::ScreenGrid;
using e2e::Session;

const std::vector<std::string> kWords = {"CAT", "DOG", "HORSE"};
// The program's clock against a scheduler on real time: three times as fast, which
// leaves the spooler's one-second limits a third of a second, ample for a scheduler
// on this machine.
constexpr int kPrintClockRate = 3;
constexpr const char* kPrompt = " MAKE SURE YOUR PRINTER IS READY ";

// The printout of a puzzle: the title, the grid rows after 2 x grid_left + 15
// spaces, the version line, the word count and the sorted words in four columns of
// 14 (at most four words here, so one list line), every line ended by CR LF.
std::string Printout(const std::string& name, const ScreenGrid& grid,
                     const std::vector<std::string>& words) {
  std::vector<std::string> lines = {"", std::string(25, ' ') + "QUILLORAMA PUZZLE : " + name, "",
                                    ""};
  int grid_left = (grid.left + 1) / 2;
  for (const std::string& row : grid.rows) {
    std::string line(2 * grid_left + 15, ' ');
    for (char c : row) line += std::string{c, ' '};
    lines.push_back(line);
  }
  lines.push_back("");
  lines.push_back(std::string(21, ' ') + "QUILLORAMA Rev 7.0");
  lines.push_back("");
  lines.push_back(std::string(28, ' ') + "WORDS TO FIND  " + std::to_string(words.size()) + " ");
  lines.push_back("");
  lines.push_back(std::string(14, ' '));
  std::string list(14, ' ');
  for (size_t k = 0; k < 4; ++k) {
    std::string cell = k < words.size() ? words[k] : "";
    list += cell + std::string(14 - cell.size(), ' ');
  }
  lines.push_back(list);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The puzzle's name as the summary line shows it.
std::string PuzzleName(Session& session) {
  return std::string(terminal::TrimRight(session.Row(1).substr(20, 22)));
}

// F4, then the print prompt on row 23 in its colours.
void OpenPrompt(Session& session) {
  session.SendKey(NamedKey::kF4);
  ASSERT_TRUE(session.WaitForTextAt(23, 3, kPrompt)) << session.Screen();
  EXPECT_EQ(session.CellAt(23, 3).fg, 14);
  EXPECT_EQ(session.CellAt(23, 3).bg, 1);
  EXPECT_TRUE(session.WaitForTextAt(23, 38, " PRESS <RETURN> TO PRINT - ESC. TO ABORT "));
  EXPECT_EQ(session.CellAt(23, 38).fg, 15);
}

// Whether the running program has the library of this file name mapped.
bool HasLibrary(Session& session, const std::string& name) {
  std::ifstream maps("/proc/" + std::to_string(session.pid()) + "/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.ends_with("/" + name)) return true;
  }
  return false;
}

// The print library is opened by the first printout, not before; the sheets' drawing
// libraries are never opened on screen.
TEST(PrintJourney, EachEnterPrintsOneJobOfTheLayout) {
  PrintServer server;
  ASSERT_TRUE(server.Start());
  Session session("", e2e::FastClock(server.Env(), kPrintClockRate));
  e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE"});
  ASSERT_FALSE(HasFatalFailure());
  ScreenGrid grid = e2e::ReadGrid(session);
  ASSERT_EQ(grid.rows.size(), 6u) << session.Screen();
  std::string expected = Printout(PuzzleName(session), grid, kWords);

  OpenPrompt(session);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(HasLibrary(session, "libcups.so.2"));
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(server.WaitForJobs(1)) << session.Screen();
  EXPECT_EQ(server.Jobs()[0], expected);
  EXPECT_TRUE(HasLibrary(session, "libcups.so.2"));
  EXPECT_FALSE(HasLibrary(session, "libcairo.so.2"));
  // The prompt stays for another copy.
  EXPECT_TRUE(session.WaitForTextAt(23, 3, kPrompt)) << session.Screen();
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(server.WaitForJobs(2)) << session.Screen();
  EXPECT_EQ(server.Jobs()[1], expected);

  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForTextAt(23, 27, "<F4> PRINT")) << session.Screen();
  EXPECT_EQ(server.Jobs().size(), 2u);
  EXPECT_EQ(e2e::ReadGrid(session).rows, grid.rows);
}

constexpr const char* kSwitchedOff =
    "    Please check that your printer is turned ON.   Press <ESC> to quit.  ";
constexpr const char* kNoPaper =
    "  Please check your printer is NOT out of paper. Press any key to continue.";

// The printout of the puzzle on screen.
std::string ScreenPrintout(Session& session) {
  return Printout(PuzzleName(session), e2e::ReadGrid(session), kWords);
}

// No LPDEST and no default on the scheduler: the user's lpoptions name the queue, and
// the options they give it go with the job, as lp sends them.
TEST(PrintJourney, UserDefaultAndOptionsFromLpoptions) {
  PrintServer server;
  ASSERT_TRUE(server.Start());
  const std::string home = e2e::MakeTempDir();
  std::filesystem::create_directories(home + "/.cups");
  std::ofstream(home + "/.cups/lpoptions")
      << "Default " << PrintServer::kQueue << " cpi=12 lpi=8\n";
  Session session("", e2e::FastClock({server.ServerEnv(), "HOME=" + home}, kPrintClockRate));
  e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE"});
  ASSERT_FALSE(HasFatalFailure());
  std::string expected = ScreenPrintout(session);

  OpenPrompt(session);
  ASSERT_FALSE(HasFatalFailure());
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(server.WaitForJobs(1)) << session.Screen();
  EXPECT_EQ(server.Jobs()[0], expected);
  const std::string options = server.JobOptions().at(0);
  EXPECT_NE(options.find("cpi=12"), std::string::npos) << options;
  EXPECT_NE(options.find("lpi=8"), std::string::npos) << options;
}

TEST(PrintJourney, StoppedQueueShowsTheSwitchedOffMessageUntilItIsStartedAgain) {
  PrintServer server;
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(server.Admin("cupsdisable Q"));
  Session session("", e2e::FastClock(server.Env(), kPrintClockRate));
  e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE"});
  ASSERT_FALSE(HasFatalFailure());
  std::string expected = ScreenPrintout(session);

  // ESC at the message abandons the print: the legend is back and nothing printed.
  OpenPrompt(session);
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 5, kSwitchedOff)) << session.Screen();
  EXPECT_TRUE(session.CellAt(23, 9).blink);
  EXPECT_EQ(session.CellAt(23, 9).fg, 7);
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForTextAt(23, 27, "<F4> PRINT")) << session.Screen();

  // Started again while its message shows, the printer takes the lines that follow.
  OpenPrompt(session);
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 5, kSwitchedOff)) << session.Screen();
  ASSERT_TRUE(server.Admin("cupsenable Q"));
  session.Type("x");
  ASSERT_TRUE(server.WaitForJobs(1)) << session.Screen();
  EXPECT_EQ(server.Jobs()[0], expected.substr(2));
  EXPECT_TRUE(session.WaitForTextAt(23, 3, kPrompt)) << session.Screen();
  session.SendKey(NamedKey::kEsc);
  EXPECT_TRUE(session.WaitForTextAt(23, 27, "<F4> PRINT")) << session.Screen();
  EXPECT_EQ(server.Jobs().size(), 1u);
}

TEST(PrintJourney, OutOfPaperAsksOncePerLineAndEscGoesOn) {
  PrintServer server;
  ASSERT_TRUE(server.Start());
  Session session("", e2e::FastClock(server.Env(), kPrintClockRate));
  e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE"});
  ASSERT_FALSE(HasFatalFailure());
  std::string expected = ScreenPrintout(session);
  int lines = static_cast<int>(std::count(expected.begin(), expected.end(), '\n'));

  // The first job finds no paper: the backend reports it and the queue stops.
  server.RunOutOfPaper();
  OpenPrompt(session);
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(server.WaitForQueueState("media-empty")) << session.Screen();
  ASSERT_TRUE(session.WaitForTextAt(23, 3, kPrompt)) << session.Screen();

  // The next print is told of the paper at every line, ESC included.
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 3, kNoPaper)) << session.Screen();
  EXPECT_TRUE(session.CellAt(23, 5).blink);
  EXPECT_EQ(session.Row(23).substr(0, 2), "  ");
  for (int k = 0; k < lines; ++k) session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForTextAt(23, 3, kPrompt)) << session.Screen();
  session.SendKey(NamedKey::kEsc);
  EXPECT_TRUE(session.WaitForTextAt(23, 27, "<F4> PRINT")) << session.Screen();
  EXPECT_TRUE(server.Jobs().empty());
}

// A scheduler that stops answering after the printer's state is a switched-off
// printer: its message comes within seconds, ESC returns to the puzzle, and no job is
// left in the queue. (How each way of stalling is given up on is the batch print's
// test: the spooler is the same.)
TEST(PrintJourney, ASchedulerThatStopsAnsweringIsASwitchedOffPrinter) {
  PrintServer server;
  ASSERT_TRUE(server.Start());
  e2e::StallingScheduler scheduler(server, e2e::StallingScheduler::Stall::kAfterFirstRequest);
  Session session("", e2e::FastClock(scheduler.Env(), kPrintClockRate));
  e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE"});
  ASSERT_FALSE(HasFatalFailure());
  OpenPrompt(session);
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 5, kSwitchedOff, 10000)) << session.Screen();
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForTextAt(23, 27, "<F4> PRINT")) << session.Screen();
  EXPECT_EQ(server.PendingJobs(), std::vector<std::string>{});
  EXPECT_TRUE(server.Jobs().empty());
}

TEST(PrintJourney, NoSchedulerIsASwitchedOffPrinter) {
  Session session("",
                  e2e::FastClock({"CUPS_SERVER=" + e2e::MakeTempDir() + "/none.sock", "LPDEST=Q"}));
  e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE"});
  ASSERT_FALSE(HasFatalFailure());
  OpenPrompt(session);
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 5, kSwitchedOff)) << session.Screen();
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForTextAt(23, 27, "<F4> PRINT")) << session.Screen();
  // The program carries on: the puzzle is left as usual.
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForText("OK TO QUIT BACK TO MENU")) << session.Screen();
  session.Type("Y");
  EXPECT_TRUE(session.WaitForText("QUILLORAMA PUZZLE :-")) << session.Screen();
}

}  // namespace
