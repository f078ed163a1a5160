// Start-up in a fresh directory: its order up to the main menu, the title it shows,
// the same title at every start, and a write-protected directory at the disk check.
#include "frame/startup.h"

#include <vector>

#include "console/disk.h"
#include "console/random.h"
#include "console/screen.h"
#include "files/disk_test.h"
#include "frame/state.h"

namespace {

using namespace console;
using testing_support::DiskTest;

constexpr const char* kPrompt = " Press <SPACEBAR> for introduction or any other key to CONTINUE";

class StartUpTest : public DiskTest {};

TEST_F(StartUpTest, RunsThroughTheTitleToTheStartValuesAndTheListing) {
  Put("ANIMALS.Q_R", "\"CAT\"\r\n");
  SetKeyboardToggles(33);
  frame::state().word_count = 5;
  SelectPage(1);
  Key('x', 0.2);
  Key('z', 5);
  frame::StartUp(nullptr);
  const frame::ProgramState& s = frame::state();
  EXPECT_EQ(s.saved_keyboard_flags, 33);
  EXPECT_EQ(s.intro_requested, 0);
  EXPECT_EQ(s.word_count, 0);
  EXPECT_EQ(s.blank_line, std::string(80, ' '));
  EXPECT_EQ(s.disguise_label, " OFF ");
  ASSERT_EQ(s.file_count, 1);
  EXPECT_EQ(s.file_names.at(0), "ANIMALS ");
  EXPECT_EQ(ActivePage(), 0);
  EXPECT_FALSE(Cursor().shown);
  // The title is gone: a cleared screen with the loading note.
  EXPECT_TEXT(12, 28, "Please wait loading", kGrey, kBlack);
  EXPECT_TEXT(10, 35, std::string(15, ' '), kGrey, kBlack);
  EXPECT_TEXT(4, 28, " ", kGrey, kBlack);
  EXPECT_EQ(EntryCount(), 1);  // the disk check left nothing behind
}

TEST_F(StartUpTest, SpaceAsksForTheIntroduction) {
  Key(kSpace, 0.2);
  frame::StartUp(nullptr);
  EXPECT_EQ(frame::state().intro_requested, 1);
  EXPECT_EQ(ActivePage(), 0);
}

// With no key yet the title is running: its two texts and the first frame, the
// same at every start, whatever the time of day.
TEST_F(StartUpTest, TitleShowsTheSameFirstFrameAtEveryStart) {
  std::vector<Page> starts;
  for (double now : {36000.0, 50000.5}) {
    ResetScreen();
    ResetKeyboard();
    ResetRandom();
    backend.set_now(now);
    EXPECT_TRUE(RunScript([] { frame::StartUp(nullptr); }));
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

struct CheckLog {
  std::vector<int> numbers;
  bool title_seen = false;  // the title's texts were on screen at an error
  Recovery second_answer = Recovery::kRetry;
};

CheckLog& check_log() {
  static CheckLog log;
  return log;
}

// Serves a write-protect error as the program's handler does: the first time it
// asks for a retry, the second time it gives the answer the test chose.
Recovery WriteProtectHandler(int number) {
  CheckLog& log = check_log();
  log.numbers.push_back(number);
  if (testing_support::TextAt(20, 10, 10) == " Press <SP") log.title_seen = true;
  if (number != kErrPermission) return Recovery::kFatal;
  return log.numbers.size() == 1 ? Recovery::kRetry : log.second_answer;
}

// The disk check fails before the title is drawn; a retry that succeeds carries on
// to the title, giving up ends start-up, and any other error is fatal.
TEST_F(StartUpTest, DiskCheckErrorsComeBeforeTheTitle) {
  struct Case {
    const char* name;
    int number;
    int failures;
    Recovery second_answer;
    std::vector<int> heard;
  } cases[] = {
      {"retried until writable", kErrPermission, 2, Recovery::kRetry, {70, 70}},
      {"given up", kErrPermission, 2, Recovery::kAbandonSave, {70, 70}},
      {"disk full", kErrDiskFull, 1, Recovery::kRetry, {61}},
  };
  for (const Case& c : cases) {
    ResetScreen();
    ResetKeyboard();
    check_log() = {};
    check_log().second_answer = c.second_answer;
    InjectDiskFault(c.number, c.failures);
    if (c.number == kErrDiskFull) {
      EXPECT_THROW(frame::StartUp(WriteProtectHandler), FatalError) << c.name;
    } else if (c.second_answer == Recovery::kAbandonSave) {
      EXPECT_THROW(frame::StartUp(WriteProtectHandler), frame::DirectoryNotWritable) << c.name;
    } else {
      Key('x', 0.2);
      Key('z', 5);
      frame::StartUp(WriteProtectHandler);
      EXPECT_TEXT(12, 28, "Please wait loading", kGrey, kBlack);
    }
    EXPECT_EQ(check_log().numbers, c.heard) << c.name;
    EXPECT_FALSE(check_log().title_seen) << c.name;
  }
}

}  // namespace
