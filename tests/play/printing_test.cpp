// Printing from the puzzle screen: the prompt, ESC and ENTER, one job per copy with
// the stored letters only, and the play loop carrying on afterwards.
#include "play/printing.h"

#include <string>
#include <vector>

#include "console/screen.h"
#include "frame/state.h"
#include "play/puzzle_fixture.h"
#include "play/puzzle_screen.h"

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
  Extended(kScanF4);
  Key('x', kLater);
  Type("P 1");
  Extended(kScanF4);
  Extended(kScanF8);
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
  Extended(kScanF4, kLater);
  Key(kEnter);
  Key(kEnter);
  Key(kEsc);
  Play("R");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(frame::state().words_found, 1);
  EXPECT_EQ(devices.Jobs(), (std::vector<std::string>{AnimalPrintout(), AnimalPrintout()}));
  for (const auto& printout : devices.printouts()) EXPECT_EQ(printout.title, "ANIMALS");
  // Back in the play loop: the legend is redrawn and the selection went on with R.
  EXPECT_TEXT(23, 20, "<F4> PRINT", kWhite, kBlue);
  EXPECT_EQ(frame::state().cursor_row, RowOf(2));
  EXPECT_EQ(frame::state().cursor_col, ColOf(4));
}

TEST_F(PrintingTest, EscAtThePromptPrintsNothing) {
  Extended(kScanF4);
  Key(kEsc, kLater);
  Extended(kScanF4, kLater);
  Key(kEsc, kLater);
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_TRUE(devices.printouts().empty());
  EXPECT_TEXT(23, 66, "<ESC> QUIT", kWhite, kRed);
  EXPECT_TRUE(Cursor().shown);
}

}  // namespace
