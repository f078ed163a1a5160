// Printing from the puzzle screen: the prompt, ESC and ENTER, one job per copy with
// the stored letters only, and the play loop carrying on afterwards.
#include "play/printing.h"

#include <string>
#include <vector>

#include "console/screen.h"
#include "devices/errors.h"
#include "files/error_handler.h"
#include "model/state.h"
#include "play/puzzle_fixture.h"
#include "play/puzzle_screen.h"
#include "play/state.h"

namespace {

using namespace console;
using testing_support::PuzzleTest;

class PrintingTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    SetUpAnimals();
  }
};

// The animal puzzle on paper: 6 cells a row after 2 x 8 + 15 spaces, five words in
// two list lines.
std::string AnimalPrintout() {
  const std::string grid(31, ' ');
  const std::string cell(11, ' ');
  const std::vector<std::string> lines = {
      "",
      std::string(25, ' ') + "QUILLORAMA PUZZLE : ANIMALS",
      "",
      "",
      grid + "T A B Q C Z ",
      grid + "M N P E A R ",
      grid + "D O G K T W ",
      grid + "H I J K L M ",
      grid + "N O P Q R S ",
      grid + "T U V W X Y ",
      "",
      std::string(21, ' ') + "QUILLORAMA Rev 7.0",
      "",
      std::string(28, ' ') + "WORDS TO FIND  5 ",
      "",
      std::string(14, ' '),
      std::string(14, ' ') + "BAT" + cell + "DOG" + cell + "TAB" + cell + std::string(14, ' '),
      std::string(14, ' ') + "CAT" + cell + "EAR" + cell + std::string(28, ' '),
  };
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Keys typed ahead are read at once, so a trapped key that follows others comes a
// little later, when they have been taken.
constexpr double kLater = 0.5;

TEST_F(PrintingTest, PromptIgnoresEveryKeyButEnterAndEsc) {
  Extended(terminal::kScanF4);
  Key('x', kLater);
  Type("P 1");
  Extended(terminal::kScanF4);
  Extended(terminal::kScanF8);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_TEXT(23, 1, "  ", kBlack, kBlack);
  EXPECT_TEXT(23, 3, " MAKE SURE YOUR PRINTER IS READY ", kYellow, kBlue);
  EXPECT_TEXT(23, 36, "  ", kBlack, kBlack);
  EXPECT_TEXT(23, 38, " PRESS <RETURN> TO PRINT - ESC. TO ABORT ", kWhite, kBlue);
  EXPECT_TEXT(23, 79, "  ", kBlack, kBlack);
  EXPECT_FALSE(Cursor().shown);
  EXPECT_TRUE(devices.printouts().empty());
  // F8 at the prompt is an ordinary key: no asterisks over the filler cells.
  EXPECT_TRUE(Cells(0, 3, 0, 1, "QCZ", kGreen, kBlack));
}

TEST_F(PrintingTest, EachEnterPrintsACopyOfTheStoredLettersOnly) {
  // TAB is found and a selection runs from D when F4 comes.
  Play(" RR\rDD R");
  Extended(terminal::kScanF4, kLater);
  Key(terminal::kEnter);
  Key(terminal::kEnter);
  Key(terminal::kEsc);
  Play("R");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(play::state().words_found, 1);
  EXPECT_EQ(devices.Jobs(), (std::vector<std::string>{AnimalPrintout(), AnimalPrintout()}));
  for (const auto& printout : devices.printouts()) EXPECT_EQ(printout.title, "ANIMALS");
  // Back in the play loop: the legend is redrawn and the selection went on with R.
  EXPECT_TEXT(23, 27, "<F4> PRINT", kWhite, kBlue);
  EXPECT_EQ(play::state().cursor_row, RowOf(2));
  EXPECT_EQ(play::state().cursor_col, ColOf(4));
}

TEST_F(PrintingTest, EscAtThePromptPrintsNothing) {
  Extended(terminal::kScanF4);
  Key(terminal::kEsc, kLater);
  Extended(terminal::kScanF4, kLater);
  Key(terminal::kEsc, kLater);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_TRUE(devices.printouts().empty());
  EXPECT_TEXT(23, 65, "<ESC> QUIT", kWhite, kRed);
  EXPECT_TRUE(Cursor().shown);
}

// The printout's lines, without line ends.
std::vector<std::string> PrintoutLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The animal printout without its lines first to last (0-based).
std::string Without(size_t first, size_t last) {
  std::vector<std::string> lines = PrintoutLines(AnimalPrintout());
  lines.erase(lines.begin() + first, lines.begin() + last + 1);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// A loaded list's name is its padded listing field; the job is titled without the
// padding, and a puzzle without a name after the program.
TEST_F(PrintingTest, JobIsTitledAfterTheList) {
  struct Case {
    const char* file_name;
    const char* title;
  } cases[] = {{"ANIMALS ", "ANIMALS"}, {"NEW FILE", "NEW FILE"}, {"", "QUILLORAMA PUZZLE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_name);
    Restart();
    model::state().file_name = c.file_name;
    Extended(terminal::kScanF4);
    Key(terminal::kEnter);
    Key(terminal::kEsc);
    EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
    ASSERT_EQ(devices.printouts().size(), 1u);
    EXPECT_EQ(devices.printouts()[0].title, c.title);
    EXPECT_EQ(PrintoutLines(devices.Jobs()[0])[1],
              std::string(25, ' ') + "QUILLORAMA PUZZLE : " + c.file_name);
  }
}

class FailingPrinterTest : public PrintingTest {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    SetErrorHandler(files::ErrorHandler);
  }
};

TEST_F(FailingPrinterTest, SwitchedOffMessageComesOncePerLineUntilThePrinterIsBack) {
  devices.FailPrinterLines(devices::kErrDeviceFault, 3, 4);
  Extended(terminal::kScanF4);
  Key(terminal::kEnter);
  Type("x ");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  // The third failed line waits for its answer.
  EXPECT_TEXT(23, 1, "    ", kBlack, kBlack);
  EXPECT_TEXT(23, 5, "    Please check that your printer is turned ON.   Press <ESC> to quit.  ",
              23, kBlack);
  EXPECT_EQ(backend.beeps, 3);

  Restart();
  devices.FailPrinterLines(devices::kErrDeviceFault, 3, 4);
  Extended(terminal::kScanF4);
  Key(terminal::kEnter);
  Type("x \r");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  // The three grid rows that failed are left out; the print ran on to its end and the
  // prompt is back.
  EXPECT_EQ(devices.Jobs(), std::vector<std::string>{Without(4, 6)});
  EXPECT_EQ(devices.printouts()[0].tried, 18);
  EXPECT_TEXT(23, 3, " MAKE SURE YOUR PRINTER IS READY ", kYellow, kBlue);
}

TEST_F(FailingPrinterTest, EscAtTheSwitchedOffMessageAbandonsThePrint) {
  struct Case {
    int after;  // lines that go in before the printer is off
    std::vector<std::string> jobs;
  };
  const std::vector<Case> cases = {
      {0, {}},
      {5, {Without(5, 17)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    Restart();
    devices.FailPrinterLines(devices::kErrDeviceFault, 100, c.after);
    Extended(terminal::kScanF4);
    Key(terminal::kEnter);
    Key(terminal::kEsc);
    Play("R");
    EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
    ASSERT_EQ(devices.printouts().size(), 1u);
    EXPECT_EQ(devices.printouts()[0].tried, c.after + 1);
    EXPECT_EQ(devices.Jobs(), c.jobs);
    // The abandon point: the legend is back and the play loop took R.
    EXPECT_TEXT(23, 3, "<F1> HELP", kWhite, kRed);
    EXPECT_TEXT(23, 65, "<ESC> QUIT", kWhite, kRed);
    EXPECT_EQ(play::state().cursor_col, ColOf(1));
    EXPECT_EQ(backend.beeps, 1);
  }
}

TEST_F(FailingPrinterTest, EscAtTheOutOfPaperMessageIsAnOrdinaryKey) {
  devices.FailPrinterLines(devices::kErrOutOfPaper, 2);
  Extended(terminal::kScanF4);
  Key(terminal::kEnter);
  Key(terminal::kEsc);
  Key(terminal::kEsc);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(devices.Jobs(), std::vector<std::string>{Without(0, 1)});
  EXPECT_EQ(backend.beeps, 2);
  // Still at the print prompt: neither ESC left it.
  EXPECT_TEXT(23, 38, " PRESS <RETURN> TO PRINT - ESC. TO ABORT ", kWhite, kBlue);
  EXPECT_FALSE(Cursor().shown);
}

}  // namespace
