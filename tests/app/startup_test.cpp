// Start-up in a fresh directory: its order up to the main menu, the title it shows,
// the same title at every start, and a write-protected directory at the disk check.
#include "app/startup.h"

#include <string>
#include <vector>

#include "app/state.h"
#include "console/random.h"
#include "console/screen.h"
#include "devices/disk.h"
#include "files/disk_test.h"
#include "files/error_handler.h"
#include "files/state.h"
#include "generate/state.h"
#include "model/state.h"
#include "options/state.h"
#include "play/state.h"
#include "widgets/state.h"

namespace {

using namespace console;
using testing_support::DiskTest;
using testing_support::TextAt;

constexpr const char* kPrompt = " Press <SPACEBAR> for introduction or any other key to CONTINUE";

class StartUpTest : public DiskTest {};

TEST_F(StartUpTest, RunsThroughTheTitleToTheStartValuesAndTheListing) {
  Put("ANIMALS.Q_R", "\"CAT\"\r\n");
  SetKeyboardToggles(33);
  model::state().word_count = 5;
  widgets::state().abort_flag = 1;
  files::state().file_saved = 1;
  play::state().words_found = 3;
  generate::state().clock_minutes = 2;
  options::state().panel_refresh = 1;
  SelectPage(1);
  Key('x', 0.2);
  Key('z', 5);
  app::StartUp(nullptr);
  const model::ProgramState& s = model::state();
  const app::AppState& a = app::state();
  const widgets::DialogState& d = widgets::state();
  const files::FilesState& f = files::state();
  EXPECT_EQ(a.saved_keyboard_flags, 33);
  EXPECT_EQ(a.intro_requested, 0);
  EXPECT_EQ(s.word_count, 0);
  EXPECT_EQ(d.abort_flag + f.file_saved + play::state().words_found +
                generate::state().clock_minutes + options::state().panel_refresh,
            0);
  EXPECT_EQ(d.blank_line, std::string(80, ' '));
  EXPECT_EQ(s.disguise_label, " OFF ");
  ASSERT_EQ(f.file_count, 1);
  EXPECT_EQ(f.file_names.at(0), "ANIMALS ");
  EXPECT_EQ(ActivePage(), 0);
  EXPECT_FALSE(Cursor().shown);
  // The title is gone: a cleared screen with the loading note.
  EXPECT_TEXT(12, 28, "Please wait loading", kGrey, kBlack);
  EXPECT_TEXT(10, 35, std::string(15, ' '), kGrey, kBlack);
  EXPECT_TEXT(4, 28, " ", kGrey, kBlack);
  EXPECT_EQ(EntryCount(), 1);  // the disk check left nothing behind
}

// SPACE shows the introduction on page 1 after the loading note; ESC there leads
// on with page 0 selected again.
TEST_F(StartUpTest, SpaceShowsTheIntroductionAfterLoading) {
  Key(terminal::kSpace, 0.2);
  Key(terminal::kEsc, 0.5);
  app::StartUp(nullptr);
  EXPECT_EQ(app::state().intro_requested, 1);
  EXPECT_TEXT_ON(1, 2, 22, " QUILLORAMA INTRODUCTION  page 1 of 5 ", kWhite, kRed);
  EXPECT_TEXT(12, 28, "Please wait loading", kGrey, kBlack);
  EXPECT_EQ(ActivePage(), 0);
}

TEST_F(StartUpTest, OtherKeysShowNoIntroduction) {
  Key(terminal::kEnter, 0.2);
  Key(terminal::kEsc, 5);
  app::StartUp(nullptr);
  EXPECT_EQ(app::state().intro_requested, 0);
  EXPECT_EQ(TextAt(1, 2, 22, 10), std::string(10, ' '));
  EXPECT_EQ(WaitKey(), std::string(1, terminal::kEsc));
}

// With no key yet the title is running: its two texts and the first frame, the
// same at every start, whatever the time of day.
TEST_F(StartUpTest, TitleShowsTheSameFirstFrameAtEveryStart) {
  std::vector<terminal::Page> starts;
  for (double now : {36000.0, 50000.5}) {
    ResetScreen();
    ResetKeyboard();
    ResetRandom();
    backend.set_now(now);
    EXPECT_TRUE(RunScript([] { app::StartUp(nullptr); }));
    EXPECT_TEXT(10, 35, "Quillorama 2026", kGrey, kBlack);
    EXPECT_TEXT(20, 10, kPrompt, kLightCyan, kBlack);
    starts.push_back(PageAt(0));
  }
  EXPECT_TRUE(starts[0] == starts[1]);
  int glyphs = 0;
  for (int row : {4, 5, 6, 7, 8, 12, 13, 14, 15, 16}) {
    for (int col = 11; col <= 72; ++col) glyphs += ReadChar(row, col) >= 174 ? 1 : 0;
  }
  EXPECT_GT(glyphs, 0);
}

// Once the title has ended the generator follows the clock: a start at another time
// of day draws other numbers after the title, one at the same time the same ones.
TEST_F(StartUpTest, RandomNumbersAfterTheTitleFollowTheClock) {
  std::vector<float> draws;
  for (double now : {36000.0, 36000.0, 50000.5}) {
    ResetKeyboard();
    ResetRandom();
    backend.set_now(now);
    Key('x', 0.2);
    Key('z', 5);  // keeps the title's pause waiting
    app::StartUp(nullptr);
    draws.push_back(Random());
    WaitKey();
  }
  EXPECT_EQ(draws[0], draws[1]);
  EXPECT_NE(draws[0], draws[2]);
}

constexpr const char* kWriteProtected =
    "Disk write protected. Please correct and then Press any key to continue.";

// A write-protected directory at the disk check: the handler's message comes before
// anything of the title, on a cleared page.
TEST_F(StartUpTest, WriteProtectedMessageComesBeforeTheTitle) {
  devices.FailDisk(devices::kErrPermission);
  EXPECT_TRUE(RunScript([] { app::StartUp(files::ErrorHandler); }));
  EXPECT_EQ(backend.beeps, 1);
  EXPECT_TEXT(23, 4, kWriteProtected, 23, kBlack);
  EXPECT_TEXT(10, 35, std::string(15, ' '), kGrey, kBlack);
  EXPECT_TEXT(20, 10, std::string(64, ' '), kGrey, kBlack);
}

// Any key tries the check again, as often as it fails; once it passes, the title
// runs. ESC gives up: start-up ends with the directory named unwritable. Any other
// error ends the program.
TEST_F(StartUpTest, DiskCheckRetriesOnAKeyAndEndsOnEsc) {
  devices.FailDisk(devices::kErrPermission, 2);
  Type("ab");
  Key('x', 0.2);
  Key('z', 5);
  app::StartUp(files::ErrorHandler);
  EXPECT_EQ(backend.beeps, 2);
  EXPECT_TEXT(12, 28, "Please wait loading", kGrey, kBlack);
  EXPECT_EQ(WaitKey(), "z");

  devices.FailDisk(devices::kErrPermission, 2);
  Type("a");
  Key(terminal::kEsc);
  EXPECT_THROW(app::StartUp(files::ErrorHandler), app::DirectoryNotWritable);
  EXPECT_EQ(backend.beeps, 4);

  devices.FailDisk(devices::kErrDiskFull);
  EXPECT_THROW(app::StartUp(files::ErrorHandler), devices::FatalError);
  EXPECT_EQ(backend.beeps, 4);
}

}  // namespace
