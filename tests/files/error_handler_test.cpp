// The error handler on its own: the two printer messages and how each carries on,
// the write-protected message, and every other error ending the program unless a
// save is running.
#include "files/error_handler.h"

#include <filesystem>

#include "console/screen.h"
#include "devices/disk.h"
#include "devices/errors.h"
#include "files/disk_test.h"
#include "files/word_file.h"
#include "model/state.h"
#include "model/word_file.h"
#include "widgets/state.h"

namespace {

using namespace console;
using testing_support::DiskTest;
using testing_support::kBlinkingGrey;
using testing_support::TextAt;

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
  devices::Recovery Serve(int number, char key) {
    Key(key);
    devices::Recovery answer = files::ErrorHandler(number);
    EXPECT_TRUE(backend.script_done());
    return answer;
  }
};

TEST_F(ErrorHandlerTest, PrinterSwitchedOff) {
  struct Case {
    char key;
    devices::Recovery answer;
  } cases[] = {{terminal::kEsc, devices::Recovery::kAbandon},
               {'x', devices::Recovery::kGoOn},
               {terminal::kEnter, devices::Recovery::kGoOn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.key));
    MarkRows();
    int beeps = backend.beeps;
    EXPECT_EQ(Serve(devices::kErrDeviceFault, c.key), c.answer);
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
  for (char key : {terminal::kEsc, 'x'}) {
    MarkRows();
    int beeps = backend.beeps;
    EXPECT_EQ(Serve(devices::kErrOutOfPaper, key), devices::Recovery::kGoOn);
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
  EXPECT_TRUE(RunScript([] { files::ErrorHandler(devices::kErrPermission); }));
  EXPECT_EQ(backend.beeps, 1);
  EXPECT_TEXT(1, 1, std::string(80, ' '), kYellow, kRed);
  EXPECT_TEXT(22, 1, std::string(80, ' '), kYellow, kRed);
  EXPECT_TEXT(23, 1, "   ", kYellow, kRed);
  EXPECT_TEXT(23, 4, "Disk write protected. Please correct and then Press any key to continue.",
              kBlinkingGrey, kBlack);
  for (char key : {'x', terminal::kEnter, terminal::kSpace})
    EXPECT_EQ(Serve(devices::kErrPermission, key), devices::Recovery::kRetry);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_TEXT(row, 1, std::string(80, ' '), kBlinkingGrey, kBlack);
  }
  EXPECT_EQ(Serve(devices::kErrPermission, terminal::kEsc), devices::Recovery::kAbandon);
  EXPECT_TEXT(23, 1, std::string(80, ' '), kBlinkingGrey, kBlack);
}

// Outside a save or a load every other error ends the program without a word on
// screen; a word file read outside a load is no exception.
TEST_F(ErrorHandlerTest, OtherErrorsOutsideASaveAreFatal) {
  MarkRows();
  for (int number : {devices::kErrFileNotFound, devices::kErrDiskFull, devices::kErrDeviceIo,
                     devices::kErrPathAccess, 1}) {
    EXPECT_EQ(files::ErrorHandler(number), devices::Recovery::kFatal) << number;
  }
  widgets::DialogState& s = widgets::state();
  s.entry_text = "GONE    ";
  try {
    files::LoadWordFile();
    FAIL() << "no error raised";
  } catch (const devices::FatalError& error) {
    EXPECT_EQ(error.number, devices::kErrFileNotFound);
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
      {devices::kErrDiskFull,
       "Error 61: Disk full - nothing was saved. Press any key to continue."},
      {devices::kErrDeviceIo,
       "Error 57: Device I/O error - nothing was saved. Press any key to continue."},
      {devices::kErrPathAccess,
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
      devices::WriteFileAtomically("LIST.Q_R", "\"OWL\"\r\n");
      wrote = true;
    }));
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(Exists("LIST.Q_R"));
    EXPECT_EQ(backend.beeps, beeps + 1);
    EXPECT_TEXT(22, 1, std::string(80, '#'), kWhite, kBlue);
    EXPECT_TEXT(23, 1, " ", kBlack, kBlack);
    EXPECT_TEXT(23, 2, c.text, kBlinkingGrey, kBlack);
    EXPECT_EQ(files::ErrorHandler(c.number), devices::Recovery::kFatal);
  }
  EXPECT_TRUE(files::RunSave([] { devices::WriteFileAtomically("LIST.Q_R", "\"OWL\"\r\n"); }));
  EXPECT_EQ(Get("LIST.Q_R"), "\"OWL\"\r\n");
}

// While a load runs, every disk error is told on row 23 and the load is given up
// with the program state as it was; the mark ends with the load.
TEST_F(ErrorHandlerTest, DiskErrorsAbandonARunningLoad) {
  std::filesystem::create_directory("FOLDER.Q_R");
  Put("LIST.Q_R", "\"OWL\"\r\n");
  struct Case {
    const char* name;
    int injected;  // 0 for none: the file itself fails
    const char* text;
  } cases[] = {
      {"GONE    ", 0, "Error 53: File not found - press any key to continue."},
      {"FOLDER  ", 0, "Error 75: File access error - press any key to continue."},
      {"LIST    ", devices::kErrPermission,
       "Error 70: Permission denied - press any key to continue."},
      {"LIST    ", devices::kErrDeviceIo,
       "Error 57: Device I/O error - press any key to continue."},
  };
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MarkRows();
    s.file_name = "KEEP";
    s.word_count = 0;
    d.entry_text = c.name;
    int beeps = backend.beeps;
    Key('x');
    if (c.injected) devices.FailDisk(c.injected);
    EXPECT_FALSE(files::RunLoad(files::LoadWordFile));
    EXPECT_TRUE(backend.script_done());
    EXPECT_EQ(s.file_name, "KEEP");
    EXPECT_EQ(s.word_count, 0);
    EXPECT_EQ(backend.beeps, beeps + 1);
    EXPECT_TEXT(22, 1, std::string(80, '#'), kWhite, kBlue);
    EXPECT_TEXT(23, 1, " ", kBlack, kBlack);
    EXPECT_TEXT(23, 2, c.text, kBlinkingGrey, kBlack);
    EXPECT_EQ(files::ErrorHandler(devices::kErrFileNotFound), devices::Recovery::kFatal);
  }
  d.entry_text = "LIST    ";
  EXPECT_TRUE(files::RunLoad(files::LoadWordFile));
  EXPECT_EQ(s.file_name, "LIST    ");
  EXPECT_EQ(s.word_count, 1);
}

}  // namespace
