// The error handler on its own: the two printer messages and how each carries on,
// the write-protected message, and every other error ending the program unless a
// save is running.
#include "files/error_handler.h"

#include "console/disk.h"
#include "console/errors.h"
#include "console/screen.h"
#include "files/disk_test.h"
#include "files/word_file.h"
#include "frame/state.h"

namespace {

using namespace console;
using testing_support::DiskTest;
using testing_support::TextAt;

constexpr int kBlinkingGrey = 23;

class ErrorHandlerTest : public DiskTest {
 protected:
  void SetUp() override {
    DiskTest::SetUp();
    SetErrorHandler(files::ErrorHandler);
  }
  // Rows 22 and 23 filled with marks, the cursor shown.
  static void MarkRows() {
    SetColours(kWhite, kBlue);
    WriteAt(22, 1, std::string(80, '#'));
    WriteAt(23, 1, std::string(80, '#'));
    ShowCursor(true);
  }
  // Serves number with key as the answer.
  Recovery Serve(int number, char key) {
    Key(key);
    Recovery answer = files::ErrorHandler(number);
    EXPECT_TRUE(backend.script_done());
    return answer;
  }
};

TEST_F(ErrorHandlerTest, PrinterSwitchedOff) {
  struct Case {
    char key;
    Recovery answer;
  } cases[] = {{kEsc, Recovery::kAbandonPrint}, {'x', Recovery::kGoOn}, {kEnter, Recovery::kGoOn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.key));
    MarkRows();
    int beeps = backend.beeps;
    EXPECT_EQ(Serve(kErrDeviceFault, c.key), c.answer);
    EXPECT_EQ(backend.beeps, beeps + 1);
    EXPECT_FALSE(Cursor().shown);
    EXPECT_TEXT(22, 1, std::string(80, '#'), kWhite, kBlue);
    EXPECT_TEXT(23, 1, "    ", kBlack, kBlack);
    EXPECT_TEXT(23, 5, "    Please check that your printer is turned ON.   Press <ESC> to quit.  ",
                kBlinkingGrey, kBlack);
    EXPECT_TEXT(23, 78, "   ", kBlack, kBlack);
  }
}

// Out of paper: the row is not cleared first, and ESC is an ordinary key.
TEST_F(ErrorHandlerTest, PrinterOutOfPaper) {
  for (char key : {kEsc, 'x'}) {
    MarkRows();
    int beeps = backend.beeps;
    EXPECT_EQ(Serve(kErrOutOfPaper, key), Recovery::kGoOn);
    EXPECT_EQ(backend.beeps, beeps + 1);
    EXPECT_FALSE(Cursor().shown);
    EXPECT_TEXT(23, 1, "##", kWhite, kBlue);
    EXPECT_TEXT(23, 3,
                "  Please check your printer is NOT out of paper. Press any key to continue.",
                kBlinkingGrey, kBlack);
    EXPECT_TEXT(23, 78, "###", kWhite, kBlue);
  }
}

// The page is cleared in the colours of the moment, the message shown, and after
// the key cleared again in blinking grey on black: any key retries, ESC gives up.
TEST_F(ErrorHandlerTest, WriteProtectedDisk) {
  MarkRows();
  SetColours(kYellow, kRed);
  EXPECT_TRUE(RunScript([] { files::ErrorHandler(kErrPermission); }));
  EXPECT_EQ(backend.beeps, 1);
  EXPECT_TEXT(1, 1, std::string(80, ' '), kYellow, kRed);
  EXPECT_TEXT(22, 1, std::string(80, ' '), kYellow, kRed);
  EXPECT_TEXT(23, 1, "   ", kYellow, kRed);
  EXPECT_TEXT(23, 4, "Disk write protected. Please correct and then Press any key to continue.",
              kBlinkingGrey, kBlack);
  for (char key : {'x', kEnter, kSpace}) EXPECT_EQ(Serve(kErrPermission, key), Recovery::kRetry);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_TEXT(row, 1, std::string(80, ' '), kBlinkingGrey, kBlack);
  }
  EXPECT_EQ(Serve(kErrPermission, kEsc), Recovery::kAbandonSave);
  EXPECT_TEXT(23, 1, std::string(80, ' '), kBlinkingGrey, kBlack);
}

// Outside a save every other error ends the program without a word on screen; a
// file that vanished before LOAD is one.
TEST_F(ErrorHandlerTest, OtherErrorsOutsideASaveAreFatal) {
  MarkRows();
  for (int number : {kErrFileNotFound, kErrDiskFull, kErrDeviceIo, kErrPathAccess, 1}) {
    EXPECT_EQ(files::ErrorHandler(number), Recovery::kFatal) << number;
  }
  frame::ProgramState& s = frame::state();
  s.entry_text = "GONE    ";
  try {
    files::LoadWordFile();
    FAIL() << "no error raised";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.number, kErrFileNotFound);
    EXPECT_EQ(error.file, "GONE.Q_R");
  }
  EXPECT_EQ(backend.beeps, 0);
  EXPECT_TEXT(23, 1, std::string(80, '#'), kWhite, kBlue);
}

// While a save runs, another error is told on row 23 and the save is given up;
// RunSave reports it and the mark ends with the save.
TEST_F(ErrorHandlerTest, OtherErrorsAbandonARunningSave) {
  struct Case {
    int number;
    const char* text;
  } cases[] = {
      {kErrDiskFull, "Error 61: Disk full - nothing was saved. Press any key to continue."},
      {kErrDeviceIo, "Error 57: Device I/O error - nothing was saved. Press any key to continue."},
      {kErrPathAccess,
       "Error 75: File access error - nothing was saved. Press any key to continue."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    MarkRows();
    int beeps = backend.beeps;
    bool wrote = false;
    Key('x');
    devices.FailDisk(c.number);
    EXPECT_FALSE(files::RunSave([&] {
      WriteFileAtomically("LIST.Q_R", "\"OWL\"\r\n");
      wrote = true;
    }));
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(Exists("LIST.Q_R"));
    EXPECT_EQ(backend.beeps, beeps + 1);
    EXPECT_TEXT(22, 1, std::string(80, '#'), kWhite, kBlue);
    EXPECT_TEXT(23, 1, " ", kBlack, kBlack);
    EXPECT_TEXT(23, 2, c.text, kBlinkingGrey, kBlack);
    EXPECT_EQ(files::ErrorHandler(c.number), Recovery::kFatal);
  }
  EXPECT_TRUE(files::RunSave([] { WriteFileAtomically("LIST.Q_R", "\"OWL\"\r\n"); }));
  EXPECT_EQ(Get("LIST.Q_R"), "\"OWL\"\r\n");
}

}  // namespace
