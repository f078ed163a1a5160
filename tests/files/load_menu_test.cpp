// The load menu: its window of names, scrolling, loading and leaving it, the
// message when there is nothing to load, and a file that cannot be loaded.
#include "files/load_menu.h"

#include <filesystem>

#include "app/main_menu.h"
#include "console/screen.h"
#include "devices/errors.h"
#include "files/disk_test.h"
#include "files/error_handler.h"
#include "files/listing.h"
#include "model/state.h"
#include "model/word_file.h"
#include "widgets/state.h"

namespace {

using namespace console;
using testing_support::DiskTest;
using testing_support::kBlinkingGrey;

using Names = std::vector<std::string>;

class LoadMenuTest : public DiskTest {
 protected:
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();

  // Lists the files named and runs the load menu over the queued keys.
  bool RunMenu(const Names& names) {
    for (const std::string& name : names) Put(name + ".Q_R", "\"" + name + "\"\r\n");
    files::ListWordFiles();
    return RunScript([] { files::LoadFileMenu(); });
  }
  // Checks the seven window rows: the names shown, the highlighted one on row 16.
  void ExpectWindow(const Names& rows) {
    for (int k = 0; k < 7; ++k) {
      std::string field = rows[k];
      field.resize(model::kNameWidth, ' ');
      if (k == 3) {
        EXPECT_TEXT(13 + k, 36, field, kWhite, kRed);
      } else {
        EXPECT_TEXT(13 + k, 36, field, kBlack, kCyan);
      }
    }
  }
};

TEST_F(LoadMenuTest, OpensOnTheFirstEntry) {
  d.abort_flag = 1;
  EXPECT_TRUE(RunMenu({"E", "A", "B", "C", "D"}));
  EXPECT_TEXT(4, 30, "QUILLORAMA Revision 7.0", kBlack, kGrey);
  EXPECT_TEXT(1, 1, std::string(80, ' '), kWhite, kGrey);
  EXPECT_TEXT(12, 34, "\xC9" + std::string(10, '\xCD') + "\xBB", kWhite, kCyan);
  EXPECT_TEXT(20, 34, "\xC8", kWhite, kCyan);
  ExpectWindow({"", "", "", "A", "B", "C", "D"});
  EXPECT_EQ(d.abort_flag, 0);
  EXPECT_EQ(KeyboardToggles(), kCapsOnly);
  EXPECT_FALSE(Cursor().shown);
  EXPECT_EQ(Cursor().row, 20);
  EXPECT_EQ(Cursor().col, 36);
}

// Keys as a scroll case spells them: v Down, ^ Up, < Left, any other character typed.
struct ScrollCase {
  const char* name;
  const char* keys;
  Names files;
  Names window;
};

class LoadMenuScrollTest : public LoadMenuTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(LoadMenuScrollTest, MovesWithinTheEntries) {
  for (const char* k = GetParam().keys; *k; ++k) {
    if (*k == 'v') {
      Extended(terminal::kScanDown);
    } else if (*k == '^') {
      Extended(terminal::kScanUp);
    } else if (*k == '<') {
      Extended(terminal::kScanLeft);
    } else {
      Type(std::string(1, *k));
    }
  }
  EXPECT_TRUE(RunMenu(GetParam().files));
  ExpectWindow(GetParam().window);
}

INSTANTIATE_TEST_SUITE_P(
    Scrolling, LoadMenuScrollTest,
    ::testing::Values(
        // Other keys do nothing.
        ScrollCase{"StopsAtTheLastEntry",
                   "vvvvvvx<",
                   {"A", "B", "C", "D", "E"},
                   {"B", "C", "D", "E", "", "", ""}},
        ScrollCase{"UpStopsAtTheFirstEntry",
                   "v^^v",
                   {"A", "B", "C", "D", "E"},
                   {"", "", "A", "B", "C", "D", "E"}},
        ScrollCase{"SingleEntryDoesNotMove", "v^", {"ONLY"}, {"", "", "", "ONLY", "", "", ""}}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

TEST_F(LoadMenuTest, EnterLoadsTheHighlightedFile) {
  Extended(terminal::kScanDown);
  Extended(terminal::kScanDown);
  Key(terminal::kEnter);
  EXPECT_FALSE(RunMenu({"ANT", "BEE", "COW", "DOG"}));
  EXPECT_EQ(d.entry_text, "COW     ");
  EXPECT_EQ(s.file_name, "COW     ");
  EXPECT_EQ(s.word_count, 1);
  EXPECT_EQ(s.word_list[1], "COW");
  EXPECT_EQ(d.abort_flag, 0);
}

TEST_F(LoadMenuTest, EscLoadsNothing) {
  s.word_list[1] = "OWL";
  s.word_count = 1;
  s.file_name = "KEEP";
  Extended(terminal::kScanDown);
  Key(terminal::kEsc);
  EXPECT_FALSE(RunMenu({"ANT", "BEE"}));
  EXPECT_EQ(d.abort_flag, 1);
  EXPECT_EQ(d.entry_text, "BEE     ");
  EXPECT_EQ(s.file_name, "KEEP");
  EXPECT_EQ(s.word_list[1], "OWL");
}

// A click scrolls its name under the bar: a second press on the same spot soon after
// (a double click) loads that name, not what has come under the pointer since; a
// later one is a click of its own, on nothing here.
TEST_F(LoadMenuTest, ADoubleClickLoadsTheNameItsFirstPressChose) {
  using terminal::MouseAction;
  for (double gap : {1.0, 0.2}) {
    SCOPED_TRACE(gap);
    backend.Mouse(MouseAction::kPress, 18, 38);  // COW, two rows below the bar
    backend.Mouse(MouseAction::kRelease, 18, 38);
    backend.Mouse(MouseAction::kPress, 18, 38, gap);
    backend.Mouse(MouseAction::kRelease, 18, 38);
    if (gap > 0.5) Key(terminal::kEsc);
    RunMenu({"ANT", "BEE", "COW", "DOG"});
    EXPECT_EQ(d.entry_text, "COW     ");
    EXPECT_EQ(d.abort_flag, gap > 0.5 ? 1 : 0);
    EXPECT_EQ(s.word_count, gap > 0.5 ? 0 : 1);
    s.word_count = 0;
  }
}

// Word files the menu cannot list are counted on its bottom row, by why.
TEST_F(LoadMenuTest, TheBottomRowNamesTheFilesNotShown) {
  Put("minibeasts.Q_R", "\"ANT\"\r\n");
  Put("my list.Q_R", "\"ANT\"\r\n");
  Put("a.b.Q_R", "\"ANT\"\r\n");
  Key(terminal::kEsc);
  RunMenu({"ANT"});
  const std::string note =
      "3 word files not shown: 1 name over 8 characters, 2 not letters and digits";
  EXPECT_TEXT(25, 4, note, kBlack, kGrey);
  Put("ant.Q_R", "\"ANT\"\r\n");  // listed: no note (ANT is there twice)
  std::filesystem::remove("minibeasts.Q_R");
  std::filesystem::remove("my list.Q_R");
  std::filesystem::remove("a.b.Q_R");
  Key(terminal::kEsc);
  RunMenu({});
  EXPECT_TEXT(25, 1, std::string(80, ' '), kWhite, kGrey);
}

TEST_F(LoadMenuTest, NoFilesMessageWaitsForOneKey) {
  EXPECT_TRUE(RunMenu({}));
  EXPECT_TEXT(8, 27, "NO data files found on disk.", kBlue, kGrey);
  EXPECT_TEXT(10, 14, "Choose option (2) from Main Menu to Create data files.", kBlack + 16, kGrey);
  EXPECT_TEXT(13, 36, std::string(8, ' '), kWhite, kCyan);  // the box stays empty
  EXPECT_EQ(backend.tones, (std::vector<testing_support::ToneRecord>{{300, 1}}));
  Extended(terminal::kScanUp);
  EXPECT_FALSE(RunScript([] { files::LoadFileMenu(); }));
  EXPECT_EQ(d.abort_flag, 0);
}

TEST_F(LoadMenuTest, MainMenuLoadWithoutFilesComesBack) {
  Type("1");
  Key(terminal::kEnter);
  EXPECT_TRUE(RunScript([] { app::RunMainMenu(); }));
  EXPECT_EQ(backend.tones.size(), 1u);
  EXPECT_TEXT(14, 26, "(1) ..... LOAD a File from disk.", kWhite, kCyan);
  EXPECT_TEXT(10, 14, std::string(54, ' '), kWhite, kGrey);
}

// A listed file that has gone by ENTER: the reason on row 23, a key, and the menu
// returns false with nothing loaded.
TEST_F(LoadMenuTest, VanishedFileIsToldAndLoadsNothing) {
  Put("ANT.Q_R", "\"ANT\"\r\n");
  files::ListWordFiles();
  std::filesystem::remove("ANT.Q_R");
  SetErrorHandler(files::ErrorHandler);
  s.file_name = "KEEP";
  Key(terminal::kEnter);
  Key('x');
  EXPECT_FALSE(files::LoadFileMenu());
  EXPECT_TRUE(backend.script_done());
  EXPECT_TEXT(23, 2, "Error 53: File not found - press any key to continue.", kBlinkingGrey,
              kBlack);
  EXPECT_EQ(s.file_name, "KEEP");
  EXPECT_EQ(s.word_count, 0);
}

// LOAD whose file cannot be read: after the message's key the menu comes back over
// a fresh listing, and ENTER there loads.
TEST_F(LoadMenuTest, MainMenuLoadThatFailsShowsTheMenuAgain) {
  Put("ANT.Q_R", "\"ANT\"\r\n");
  SetErrorHandler(files::ErrorHandler);
  devices.FailDisk(devices::kErrDeviceIo, 1, 1);  // the listing passes, the read fails
  Type("1");
  Key(terminal::kEnter);
  Key('x');
  Key(terminal::kEnter);
  EXPECT_TRUE(RunScript([] { app::RunMainMenu(); }));
  EXPECT_EQ(s.file_name, "ANT     ");
  EXPECT_EQ(s.word_count, 1);
  EXPECT_EQ(backend.beeps, 1);
}

}  // namespace
