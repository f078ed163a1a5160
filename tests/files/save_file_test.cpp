// The save dialog, the overwrite question and the save-changes question.
#include "files/save_file.h"

#include "console/screen.h"
#include "devices/disk.h"
#include "devices/errors.h"
#include "files/disk_test.h"
#include "files/error_handler.h"
#include "files/state.h"
#include "files/word_file.h"
#include "model/state.h"
#include "model/word_file.h"
#include "widgets/state.h"

namespace {

using namespace console;
using testing_support::DiskTest;

constexpr const char* kOverwrite = " THIS FILE NAME ALREADY EXITS !!!!    Overwrite (Y/N). ";
constexpr const char* kQuestion = "Current file has changed ! - Save now (Y/N)";

class SaveTest : public DiskTest {
 protected:
  model::ProgramState& s = model::state();
  files::FilesState& f = files::state();
  widgets::DialogState& d = widgets::state();
  // A changed list of the words given, as the options menu holds it.
  void SetList(const std::vector<std::string>& words) {
    s.word_count = s.selected_count = 0;
    for (const std::string& w : words) {
      ++s.word_count;
      s.word_list[s.word_count] = s.puzzle_words[s.word_count] = w;
    }
    s.selected_count = s.word_count;
    s.word_letters = s.selected_letters = 4 * s.word_count;
    s.file_name = "OLDNAME";
    s.list_changed = 1;
  }
  bool RunDialog() {
    return RunScript([] { files::SaveFileDialog(); });
  }
};

// The pieces of row 23 fill the 80 columns without a gap: 19 blanks, the 28-character prompt from
// column 20, the 8-column name field from 48, and 25 blanks from 56. The cursor waits in the first
// column of the field.
TEST_F(SaveTest, DialogLayout) {
  EXPECT_TRUE(RunDialog());
  EXPECT_TEXT(20, 1, std::string(80, ' '), kGrey, kGrey);
  EXPECT_TEXT(21, 1, std::string(34, ' '), kGrey, kGrey);
  EXPECT_TEXT(21, 35, "SAVE FILE ?", 31, kGrey);
  EXPECT_TEXT(22, 1, std::string(80, ' '), kGrey, kGrey);
  EXPECT_TEXT(23, 1, std::string(19, ' '), kBlack, kGrey);
  EXPECT_TEXT(23, 20, " Please enter the filename. ", kBlack, kGrey);
  EXPECT_TEXT(23, 48, std::string(8, ' '), kYellow, kBlack);
  EXPECT_TEXT(23, 56, std::string(25, ' '), kBlack, kGrey);
  EXPECT_TRUE(Cursor().shown);
  EXPECT_EQ(Cursor().col, 48);
}

TEST_F(SaveTest, NewNameWritesTheFileAndRoundTrips) {
  SetList({"ZEBRA", "APE", "MONGOOSE"});
  Type("zoo1");
  Key(terminal::kEnter);
  EXPECT_FALSE(RunDialog());
  EXPECT_EQ(Get("ZOO1.Q_R"), "\"ZEBRA\"\r\n\"APE\"\r\n\"MONGOOSE\"\r\n");
  EXPECT_EQ(f.file_saved, 1);
  EXPECT_EQ(s.file_name, "ZOO1");
  EXPECT_EQ(s.list_changed, 0);
  EXPECT_EQ(f.file_names, (std::vector<std::string>{"ZOO1    "}));
  EXPECT_EQ(f.file_count, 1);
  model::TextList saved = s.word_list;
  d.entry_text = f.file_names[0];
  d.abort_flag = 0;
  s.selection_active = 1;
  files::LoadWordFile();
  EXPECT_EQ(s.word_list, saved);
  EXPECT_EQ(s.word_count, 3);
  EXPECT_EQ(s.list_changed, 0);
  EXPECT_EQ(s.selection_active, 0);
}

TEST_F(SaveTest, EmptyListWritesAnEmptyFile) {
  SetList({});
  Type("NONE");
  Key(terminal::kEnter);
  EXPECT_FALSE(RunDialog());
  EXPECT_TRUE(Exists("NONE.Q_R"));
  EXPECT_EQ(Get("NONE.Q_R"), "");
}

TEST_F(SaveTest, EnterOnAnEmptyNameAsksAgain) {
  SetList({"OWL"});
  Type("AB");
  for (int i = 0; i < 2; ++i) Key(terminal::kBackspace);
  Key(terminal::kEnter);
  Key(terminal::kEnter);
  EXPECT_TRUE(RunDialog());
  EXPECT_EQ(EntryCount(), 0);
  EXPECT_TRUE(Cursor().shown);
  EXPECT_TEXT(23, 20, " Please enter the filename. ", kBlack, kGrey);
  Key(terminal::kEnter);
  Type("BIRDS");
  Key(terminal::kEnter);
  EXPECT_FALSE(RunDialog());
  EXPECT_EQ(Get("BIRDS.Q_R"), "\"OWL\"\r\n");
}

TEST_F(SaveTest, EscLeavesWithoutWriting) {
  SetList({"OWL"});
  Type("BIRDS");
  Key(terminal::kEsc);
  EXPECT_FALSE(RunDialog());
  EXPECT_EQ(EntryCount(), 0);
  EXPECT_EQ(f.file_saved, 0);
  EXPECT_EQ(s.file_name, "OLDNAME");
  EXPECT_EQ(s.list_changed, 1);
}

TEST_F(SaveTest, OverwriteQuestionAnswers) {
  struct Case {
    char key;
    bool writes;
  } cases[] = {{'Y', true}, {'y', true}, {'N', false}, {'n', false}, {terminal::kEsc, false}};
  for (const Case& c : cases) {
    SetList({"NEW"});
    Put("CAT.Q_R", "old");
    Type("CAT");
    Key(terminal::kEnter);
    Key(c.key);
    EXPECT_FALSE(RunDialog()) << c.key;
    EXPECT_EQ(Get("CAT.Q_R"), c.writes ? "\"NEW\"\r\n" : "old") << c.key;
    EXPECT_EQ(f.file_saved, c.writes ? 1 : 0) << c.key;
    EXPECT_EQ(s.list_changed, c.writes ? 0 : 1) << c.key;
    EXPECT_EQ(s.file_name, c.writes ? "CAT" : "OLDNAME") << c.key;
  }
}

TEST_F(SaveTest, OverwriteQuestionIgnoresOtherKeys) {
  SetList({"NEW"});
  Put("CAT.Q_R", "old");
  Type("CAT");
  Key(terminal::kEnter);
  Key(terminal::kEnter);
  Key(terminal::kSpace);
  Type("xq1");
  Extended(terminal::kScanDown);
  EXPECT_TRUE(RunDialog());
  EXPECT_TEXT(23, 1, std::string(13, ' '), kGrey, kGrey);
  EXPECT_TEXT(23, 14, kOverwrite, kWhite, kRed);
  EXPECT_EQ(Get("CAT.Q_R"), "old");
}

TEST_F(SaveTest, NamesNotListedAsWordFilesAreNew) {
  SetList({"NEW"});
  Put("CAT.Q_R", "old");
  Put("CA.TXT", "text");
  for (const char* name : {"CA", "CATS"}) {
    Type(name);
    Key(terminal::kEnter);
    EXPECT_FALSE(RunDialog()) << name;
    EXPECT_EQ(Get(std::string(name) + ".Q_R"), "\"NEW\"\r\n");
  }
  EXPECT_EQ(Get("CAT.Q_R"), "old");
  EXPECT_EQ(Get("CA.TXT"), "text");
}

TEST_F(SaveTest, AfterRefusingSavingUnderANewNameWrites) {
  SetList({"NEW"});
  Put("CAT.Q_R", "old");
  Type("CAT");
  Key(terminal::kEnter);
  Type("N");
  EXPECT_FALSE(RunDialog());
  Type("DOG");
  Key(terminal::kEnter);
  EXPECT_FALSE(RunDialog());
  EXPECT_EQ(Get("DOG.Q_R"), "\"NEW\"\r\n");
  EXPECT_EQ(f.file_saved, 1);
}

TEST_F(SaveTest, OverwritesAFileNamedInAnotherCase) {
  SetList({"NEW"});
  Put("cat.q_r", "old");
  Type("CAT");
  Key(terminal::kEnter);
  Type("Y");
  EXPECT_FALSE(RunDialog());
  EXPECT_EQ(Get("cat.q_r"), "\"NEW\"\r\n");
  EXPECT_EQ(EntryCount(), 1);
}

// A failed write is not reported as a save: the old file stays whole and the list
// stays changed.
TEST_F(SaveTest, FailedWriteSavesNothing) {
  SetList({"NEW"});
  Put("CAT.Q_R", "old");
  Type("CAT");
  Key(terminal::kEnter);
  Type("Y");
  devices.FailDisk(devices::kErrDiskFull);
  EXPECT_THROW(RunDialog(), devices::FatalError);
  EXPECT_EQ(Get("CAT.Q_R"), "old");
  EXPECT_EQ(f.file_saved, 0);
  EXPECT_EQ(s.list_changed, 1);
  EXPECT_EQ(EntryCount(), 1);
}

// The save under the program's error handler.
class HandledSaveTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    SetErrorHandler(files::ErrorHandler);
  }
  // The list, its name and its changed mark as SetList left them.
  void ExpectListKept(const std::vector<std::string>& words) {
    EXPECT_EQ(s.word_count, static_cast<int>(words.size()));
    for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(s.word_list[i + 1], words[i]);
    EXPECT_EQ(f.file_saved, 0);
    EXPECT_EQ(s.list_changed, 1);
    EXPECT_EQ(s.file_name, "OLDNAME");
  }
};

// Every key at the write-protected message tries the step again; once it succeeds
// the save completes.
TEST_F(HandledSaveTest, WriteProtectedRetriesUntilTheSaveSucceeds) {
  SetList({"OWL", "BAT"});
  Type("BIRDS");
  Key(terminal::kEnter);
  Type("xy");
  devices.FailDisk(devices::kErrPermission, 2);
  EXPECT_FALSE(RunDialog());
  EXPECT_EQ(backend.beeps, 2);
  EXPECT_EQ(Get("BIRDS.Q_R"), "\"OWL\"\r\n\"BAT\"\r\n");
  EXPECT_EQ(f.file_saved, 1);
  EXPECT_EQ(s.file_name, "BIRDS");
  EXPECT_TEXT(23, 1, std::string(80, ' '), 23, kBlack);
}

TEST_F(HandledSaveTest, EscAtWriteProtectedGivesTheSaveUp) {
  SetList({"OWL", "BAT"});
  Type("BIRDS");
  Key(terminal::kEnter);
  Key(terminal::kEsc);
  devices.FailDisk(devices::kErrPermission, 5);
  EXPECT_FALSE(RunDialog());
  EXPECT_EQ(backend.beeps, 1);
  EXPECT_EQ(EntryCount(), 0);
  ExpectListKept({"OWL", "BAT"});
}

// Given up from the save-changes question, the save brings the question back.
TEST_F(HandledSaveTest, GivenUpSaveAsksTheQuestionAgain) {
  SetList({"OWL", "BAT"});
  Type("YBIRDS");
  Key(terminal::kEnter);
  Key(terminal::kEsc);
  devices.FailDisk(devices::kErrPermission);
  EXPECT_TRUE(RunScript([] { files::SaveChangesPrompt(); }));
  EXPECT_TEXT(21, 18, kQuestion, kYellow, kBlack);
  EXPECT_EQ(EntryCount(), 0);
  ExpectListKept({"OWL", "BAT"});
}

// Any other error: told on row 23, one key, the save given up with the list kept
// and an old file whole, whichever step failed (the listing, or the write).
TEST_F(HandledSaveTest, AnotherErrorGivesTheSaveUp) {
  struct Case {
    const char* keys;
    int injected;
    const char* message;
  } cases[] = {
      {"CAT\r", devices::kErrDiskFull, "Error 61: Disk full - nothing was saved."},
      {"DIR\r", 0, "Error 75: File access error - nothing was saved."},
  };
  std::filesystem::create_directory("DIR.Q_R");
  Put("CAT.Q_R", "old");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // First up to the message, then once more with a key for it.
    for (bool answered : {false, true}) {
      SetList({"OWL", "BAT"});
      Type(c.keys);
      if (answered) Key('x');
      if (c.injected != 0) devices.FailDisk(c.injected);
      int beeps = backend.beeps;
      EXPECT_EQ(RunDialog(), !answered);
      EXPECT_EQ(backend.beeps, beeps + 1);
      EXPECT_TEXT(23, 1, " ", kBlack, kBlack);
      EXPECT_TEXT(23, 2, c.message, 23, kBlack);
    }
    ExpectListKept({"OWL", "BAT"});
  }
  EXPECT_EQ(Get("CAT.Q_R"), "old");
  EXPECT_TRUE(std::filesystem::is_directory("DIR.Q_R"));
  EXPECT_EQ(EntryCount(), 2);
}

// A file the user may not write is not replaced through its writable directory: the
// save meets the write-protected message, and ESC leaves the file as it was.
TEST_F(HandledSaveTest, ReadOnlyFileIsNotReplaced) {
  SetList({"NEW"});
  Put("CAT.Q_R", "old");
  ASSERT_EQ(::chmod("CAT.Q_R", 0444), 0);
  SetDirMode(0777);
  Type("CAT");
  Key(terminal::kEnter);
  Type("Y");
  Key(terminal::kEsc);
  int result = AsNobody([this] {
    if (RunDialog()) return 1;
    if (backend.beeps != 1) return 2;
    return f.file_saved == 0 && s.list_changed == 1 ? 0 : 3;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Get("CAT.Q_R"), "old");
  EXPECT_EQ(std::filesystem::status("CAT.Q_R").permissions(), std::filesystem::perms(0444));
  EXPECT_EQ(EntryCount(), 1);
}

class SaveChangesTest : public SaveTest {
 protected:
  bool RunPrompt() {
    return RunScript([] { files::SaveChangesPrompt(); });
  }
};

TEST_F(SaveChangesTest, AsksAndIgnoresOtherKeys) {
  SetList({"OWL"});
  Key(terminal::kEsc);
  Key(terminal::kEnter);
  Type("x");
  Extended(terminal::kScanUp);
  EXPECT_TRUE(RunPrompt());
  EXPECT_EQ(backend.tones, (std::vector<testing_support::ToneRecord>{{450, 1}}));
  EXPECT_TEXT(20, 12, "\xC9", kYellow, kBlack);
  EXPECT_TEXT(22, 68, "\xBC", kYellow, kBlack);
  EXPECT_TEXT(21, 18, kQuestion, kYellow, kBlack);
  EXPECT_EQ(s.word_count, 1);
  EXPECT_EQ(s.file_name, "OLDNAME");
}

TEST_F(SaveChangesTest, NoThrowsTheListAway) {
  for (char key : {'N', 'n'}) {
    SetList({"OWL", "BAT"});
    s.word_list[61] = s.puzzle_words[61] = "STRAY";
    Key(key);
    EXPECT_FALSE(RunPrompt()) << key;
    for (int i = 1; i < model::kListSize; ++i) {
      EXPECT_EQ(s.word_list[i], "") << i;
      EXPECT_EQ(s.puzzle_words[i], "") << i;
    }
    EXPECT_EQ(s.word_count + s.selected_count + s.word_letters + s.selected_letters, 0);
    EXPECT_EQ(s.file_name, "");
    EXPECT_EQ(s.list_changed, 1);
    EXPECT_EQ(EntryCount(), 0);
  }
}

TEST_F(SaveChangesTest, EscInTheDialogAsksAgain) {
  SetList({"OWL"});
  Type("Y");
  Key(terminal::kEsc);
  EXPECT_TRUE(RunPrompt());
  EXPECT_TEXT(21, 18, kQuestion, kYellow, kBlack);
  EXPECT_EQ(backend.tones.size(), 1u);  // the tone only sounds the first time
  EXPECT_EQ(EntryCount(), 0);
}

TEST_F(SaveChangesTest, RefusedOverwriteAsksAgainThenSaves) {
  SetList({"OWL"});
  Put("CAT.Q_R", "old");
  Type("yCAT");
  Key(terminal::kEnter);
  Type("nYBIRD");
  Key(terminal::kEnter);
  EXPECT_FALSE(RunPrompt());
  EXPECT_EQ(Get("CAT.Q_R"), "old");
  EXPECT_EQ(Get("BIRD.Q_R"), "\"OWL\"\r\n");
  EXPECT_EQ(f.file_saved, 1);
  EXPECT_EQ(s.list_changed, 0);
  EXPECT_EQ(s.word_count, 1);
}

}  // namespace
