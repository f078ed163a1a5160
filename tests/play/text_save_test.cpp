// Saving the puzzle as text: the dialog on page 1, the file written, the overwrite
// question, the success page, failed saves, and the puzzle screen left as it was.
#include "play/text_save.h"

#include "console/events.h"
#include "console/random.h"
#include "console/screen.h"
#include "devices/errors.h"
#include "files/disk_test.h"
#include "files/error_handler.h"
#include "model/filler.h"
#include "model/puzzle.h"
#include "model/puzzle_text.h"
#include "model/state.h"
#include "play/puzzle_fixture.h"
#include "play/puzzle_screen.h"
#include "play/state.h"
#include "widgets/state.h"

namespace {

using namespace console;
using testing_support::PuzzleTest;
using testing_support::TextAt;

constexpr const char* kQuestion = " THIS FILENAME ALREADY EXITS !!!   Overwrite  (Y/N) ?  ";
constexpr const char* kSaved = "has been saved sucessfully in your Quillorama directory.";

class TextSaveTest : public testing_support::DiskTestOn<PuzzleTest> {
 protected:
  widgets::DialogState& d = widgets::state();
  play::PlayState& p = play::state();
  void SetUp() override {
    DiskTestOn::SetUp();
    SetErrorHandler(files::ErrorHandler);
    SetUpAnimals();
    model::ProgramState& s = model::state();
    model::CompleteGrid(s.grid, console::Generator());
    model::SetRowTexts(s);
  }
  bool RunSave() { return RunScript(play::SavePuzzleText); }
  // The bytes the text file of the animal puzzle holds.
  static std::string AnimalText() { return model::WithLineEnds(model::TextFileLines()); }
  // The puzzle on page 0 as the fixture drew it.
  ::testing::AssertionResult PuzzleUntouched() const {
    return Cells(0, 0, 0, 1, "TABQCZ", kGreen, kBlack);
  }
};

TEST_F(TextSaveTest, DialogOnPageOne) {
  KeyTrapOn(terminal::kScanF5);
  EXPECT_TRUE(RunSave());
  EXPECT_EQ(ActivePage(), 1);
  EXPECT_TEXT_ON(1, 1, 1, std::string(80, ' '), kBlue, kBlue);
  EXPECT_TEXT_ON(1, 2, 1, std::string(29, ' '), kBlue, kBlue);
  EXPECT_TEXT_ON(1, 2, 30, " SAVE PUZZLE AS TEXT ", kYellow, kBlack);
  EXPECT_TEXT_ON(1, 7, 16, "You have chosen to Save the Puzzle as a text file.", kWhite, kBlue);
  EXPECT_TEXT_ON(1, 9, 1, "                 The file will be given the extension of .TXT", kWhite,
                 kBlue);
  EXPECT_TEXT_ON(1, 11, 1, "                  Please enter the filename ?  ", kYellow, kBlue);
  EXPECT_TEXT_ON(1, 11, 48, std::string(8, ' '), kBlack, kBlack);
  EXPECT_TEXT_ON(1, 11, 56, " .TXT", kYellow, kBlue);
  EXPECT_TEXT_ON(1, 14, 34, " ESC to ABORT ", kWhite, kRed);
  EXPECT_TEXT_ON(1, 25, 1, std::string(80, ' '), kBlue, kBlue);
  EXPECT_EQ(Cursor().row, 11);
  EXPECT_EQ(Cursor().col, 48);
  EXPECT_TRUE(Cursor().shown);
  EXPECT_TRUE(PuzzleUntouched());
  // The function keys are off while the dialog runs: F5 reaches the field as a key.
  Extended(terminal::kScanF5);
  Type("A");
  EXPECT_TRUE(RunSave());
  EXPECT_EQ(TextAt(1, 11, 48, 2), "A ");
}

// The file is written, then the success page waits for SPACE alone; the text
// follows the name, which an eight-character name pushes to column 20.
TEST_F(TextSaveTest, WritesTheFileAndWaitsForSpace) {
  struct Case {
    const char* name;
    const char* file;
    int text_col;
  } cases[] = {{"PUZZLE12", "PUZZLE12.TXT", 20}, {"cat", "CAT.TXT", 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type(c.name);
    Key(terminal::kEnter);
    Type("xq");
    Key(terminal::kEnter);
    Key(terminal::kEsc);
    Key(terminal::kSpace);
    EXPECT_FALSE(RunSave());
    EXPECT_TRUE(backend.script_done());
    std::string file = c.file;
    EXPECT_EQ(d.entry_text, file);
    EXPECT_EQ(Get(file), AnimalText());
    EXPECT_EQ(Get(file).substr(0, 104), std::string(27, ' ') + "QUILLORAMA PUZZLE ANIMALS\r\n" +
                                            std::string(16, ' ') + "\r\n" + std::string(31, ' ') +
                                            "T");
    EXPECT_TEXT_ON(1, 14, 7, file, kYellow, kBlack);
    EXPECT_TEXT_ON(1, 14, c.text_col, kSaved, kWhite, kBlue);
    EXPECT_TEXT_ON(1, 16, 1,
                   "     The file may be loaded by a word-processor or text editor for viewing",
                   kWhite, kBlue);
    EXPECT_TEXT_ON(1, 17, 1, "     or printing after you have quit the Quillorama program.        ",
                   kWhite, kBlue);
    EXPECT_TEXT_ON(1, 20, 1, "                   Please press the <Space Bar> to continue ",
                   kYellow, kBlue);
  }
  EXPECT_EQ(EntryCount(), 2);
}

TEST_F(TextSaveTest, EscOrAnEmptyNameWritesNothing) {
  for (std::string keys : {"CAT\x1b", "\r", "AB\b\b\r"}) {
    Type(keys);
    EXPECT_FALSE(RunSave()) << keys;
    EXPECT_EQ(d.abort_flag, 1);
  }
  EXPECT_EQ(EntryCount(), 0);
  EXPECT_TRUE(PuzzleUntouched());
}

// An existing text file of the name, whatever its case, brings the question: Y or y
// replace it, ESC leaves it, any other key asks for a name again.
TEST_F(TextSaveTest, OverwriteQuestion) {
  Put("cat.txt", "old");
  Put("DOG.Q_R", "list");
  Type("CAT");
  Key(terminal::kEnter);
  EXPECT_TRUE(RunSave());
  EXPECT_TEXT_ON(1, 23, 1, std::string(80, ' '), kBlack, kBlue);
  EXPECT_TEXT_ON(1, 17, 14, kQuestion, kRed, kGrey);

  struct Case {
    char key;
    bool replaced;
  } cases[] = {{'N', false}, {'x', false}, {terminal::kEsc, false}, {'y', true}, {'Y', true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.key));
    Put("cat.txt", "old");
    Type("CAT");
    Key(terminal::kEnter);
    Key(c.key);
    bool waiting = RunSave();
    EXPECT_EQ(Get("cat.txt"), c.replaced ? AnimalText() : "old");
    if (c.key == terminal::kEsc) {
      EXPECT_FALSE(waiting);
    } else if (!c.replaced) {
      // Asked again: the page redrawn with an empty field and no question.
      EXPECT_TRUE(waiting);
      EXPECT_TEXT_ON(1, 11, 48, std::string(8, ' '), kBlack, kBlack);
      EXPECT_TEXT_ON(1, 17, 14, std::string(56, ' '), kBlue, kBlue);
    } else {
      EXPECT_TRUE(waiting);
      EXPECT_TEXT_ON(1, 14, 15, kSaved, kWhite, kBlue);
    }
  }
  EXPECT_EQ(EntryCount(), 2);
  // A word file of the name does not count.
  Type("DOG");
  Key(terminal::kEnter);
  Key(terminal::kSpace);
  EXPECT_FALSE(RunSave());
  EXPECT_EQ(Get("DOG.TXT"), AnimalText());
}

// A link at the name holds it even while it points nowhere: the question is asked, N
// writes nothing anywhere, and Y writes the file where the link points.
TEST_F(TextSaveTest, ALinkThatPointsNowhereHoldsTheName) {
  namespace fs = std::filesystem;
  fs::create_directory("elsewhere");
  fs::create_symlink("elsewhere/new.txt", "P6.TXT");
  Type("P6");
  Key(terminal::kEnter);
  Key('N');
  EXPECT_TRUE(RunSave());
  EXPECT_FALSE(fs::exists("elsewhere/new.txt"));
  EXPECT_TEXT_ON(1, 11, 48, std::string(8, ' '), kBlack, kBlack);

  Type("P6");
  Key(terminal::kEnter);
  Key('Y');
  Key(terminal::kSpace);
  EXPECT_FALSE(RunSave());
  EXPECT_EQ(Get("elsewhere/new.txt"), AnimalText());
  EXPECT_TRUE(fs::is_symlink("P6.TXT"));
}

// Write-protected: the page cleared and the message, ESC gives up; another error is
// told on row 23 and gives up after a key. The puzzle on page 0 stays either way.
TEST_F(TextSaveTest, FailedSaveWritesNothing) {
  Type("CAT");
  Key(terminal::kEnter);
  devices.FailDisk(devices::kErrPermission, 2);
  EXPECT_TRUE(RunSave());
  EXPECT_TEXT_ON(1, 23, 4,
                 "Disk write protected. Please correct and then Press any key to continue.", 23,
                 kBlack);
  EXPECT_EQ(backend.beeps, 1);

  for (int number : {devices::kErrPermission, devices::kErrDiskFull}) {
    SCOPED_TRACE(number);
    Type("CAT");
    Key(terminal::kEnter);
    Key(number == devices::kErrDiskFull ? 'x' : terminal::kEsc);
    devices.FailDisk(number);
    EXPECT_FALSE(RunSave());
    EXPECT_EQ(EntryCount(), 0);
    EXPECT_TRUE(PuzzleUntouched());
  }
  EXPECT_TEXT_ON(1, 23, 2, "Error 61: Disk full - nothing was saved. Press any key to continue.",
                 23, kBlack);
  // After a retry the dialog carries on on the black page.
  Type("CAT");
  Key(terminal::kEnter);
  Key('x');
  Key(terminal::kSpace);
  devices.FailDisk(devices::kErrPermission);
  EXPECT_FALSE(RunSave());
  EXPECT_EQ(Get("CAT.TXT"), AnimalText());
  EXPECT_TEXT_ON(1, 14, 15, kSaved, kWhite, kBlue);
  EXPECT_TEXT_ON(1, 1, 1, std::string(80, ' '), 23, kBlack);
}

// F5 in the middle of play: the file holds the stored letters, and the puzzle
// screen comes back with the found word and the selection in progress as they were.
TEST_F(TextSaveTest, FromThePlayLoop) {
  Play(" RR\r");  // TAB found
  Play("D R");    // a selection begun at the P below the B
  Extended(terminal::kScanF5, 0.5);
  Type("PLAY");
  Key(terminal::kEnter);
  Key(terminal::kSpace);
  Play("R");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(Get("PLAY.TXT"), AnimalText());
  EXPECT_EQ(ActivePage(), 0);
  EXPECT_EQ(backend.last_frame[7][14].ch, 'T');
  EXPECT_TRUE(Cells(0, 0, 0, 1, "TAB", kBlack, kGrey));
  EXPECT_TRUE(Cells(1, 2, 0, 1, "PEA", kWhite, kBlack));
  EXPECT_EQ(p.sel_letters, "PEA");
  EXPECT_TEXT(23, 40, "<F5> SAVE", kWhite, kCyan);
}

}  // namespace
