// Word-file and text-file listings, and the load menu with its window.
#include "files/listing.h"

#include <algorithm>
#include <filesystem>

#include "console/disk.h"
#include "console/screen.h"
#include "files/disk_test.h"
#include "frame/main_menu.h"
#include "frame/state.h"

namespace {

using namespace console;
using testing_support::DiskTest;

using Names = std::vector<std::string>;

class ListingTest : public DiskTest {
 protected:
  frame::ProgramState& s = frame::state();
};

TEST_F(ListingTest, NamesAreSortedFieldsOfWordFilesOnly) {
  for (const char* name :
       {"DOG.Q_R", "CATS.Q_R", "B1.Q_R", "CAT.Q_R", "CAT.TXT", "HEN.TXT", "owl.q_r", "Emu.Q_r",
        "ABCDEFGHI.Q_R", "MY-LIST.Q_R", "A B.Q_R", "ZOO.Q_R.BAK", ".Q_R", "ZZZ.KIL"}) {
    Put(name);
  }
  std::filesystem::create_directory("DIR.Q_R");
  Put("ZZZ.KIL", "keep me");
  int entries = EntryCount();
  files::ListWordFiles();
  EXPECT_EQ(s.file_names,
            (Names{"B1      ", "CAT     ", "CATS    ", "DOG     ", "EMU     ", "OWL     "}));
  EXPECT_EQ(s.file_count, 6);
  // No scratch file is made, and an existing one is left alone.
  EXPECT_EQ(EntryCount(), entries);
  EXPECT_EQ(Get("ZZZ.KIL"), "keep me");
}

TEST_F(ListingTest, NameListedMatchesTheWholeName) {
  Put("CAT.Q_R");
  Put("cow.q_r");
  Put("HEN.TXT");
  struct Case {
    const char* sought;
    int listed;
  } cases[] = {{"CAT", 1}, {"CA", 0}, {"CATS", 0}, {"COW", 1}, {"HEN", 0}, {"", 0}};
  for (const Case& c : cases) {
    s.sought_name = c.sought;
    s.name_listed = 1 - c.listed;
    files::ListWordFiles();
    EXPECT_EQ(s.name_listed, c.listed) << c.sought;
  }
}

TEST_F(ListingTest, NamesThatDifferOnlyByCaseAreListedOnce) {
  Put("cat.Q_R");
  Put("CAT.Q_R");
  files::ListWordFiles();
  EXPECT_EQ(s.file_names, (Names{"CAT     "}));
}

// Only the first 300 names the directory yields are collected, then sorted; a
// name beyond them still counts as existing for the save's overwrite question.
TEST_F(ListingTest, CollectsAtMost300NamesButSeesEveryName) {
  for (int i = 0; i < 310; ++i) Put("W" + std::to_string(i) + ".Q_R");
  Names order = ListFiles("Q_R");
  ASSERT_EQ(order.size(), 310u);
  Names first(order.begin(), order.begin() + 300);
  for (std::string& name : first) name.resize(8, ' ');
  std::sort(first.begin(), first.end());
  s.sought_name = order.back();
  files::ListWordFiles();
  EXPECT_EQ(s.file_count, 300);
  EXPECT_EQ(s.file_names, first);
  EXPECT_EQ(s.name_listed, 1);
}

TEST_F(ListingTest, FindTextFile) {
  Put("PUZZLE.TXT");
  Put("small.txt");
  Put("WORDS.Q_R");
  std::filesystem::create_directory("DIR.TXT");
  struct Case {
    const char* name;
    int exists;
  } cases[] = {{"PUZZLE", 1}, {"SMALL", 1}, {"PUZZ", 0}, {"WORDS", 0}, {"DIR", 0}};
  for (const Case& c : cases) {
    s.entry_text = c.name;
    s.text_file_exists = 1 - c.exists;
    files::FindTextFile();
    EXPECT_EQ(s.text_file_exists, c.exists) << c.name;
  }
}

class LoadMenuTest : public ListingTest {
 protected:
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
      field.resize(8, ' ');
      if (k == 3) {
        EXPECT_TEXT(13 + k, 36, field, kWhite, kRed);
      } else {
        EXPECT_TEXT(13 + k, 36, field, kBlack, kCyan);
      }
    }
  }
};

TEST_F(LoadMenuTest, OpensOnTheFirstEntry) {
  s.abort_flag = 1;
  EXPECT_TRUE(RunMenu({"E", "A", "B", "C", "D"}));
  EXPECT_TEXT(4, 30, "QUILLORAMA Revision 7.0", kBlack, kGrey);
  EXPECT_TEXT(1, 1, std::string(80, ' '), kWhite, kGrey);
  EXPECT_TEXT(12, 34, "\xC9" + std::string(10, '\xCD') + "\xBB", kWhite, kCyan);
  EXPECT_TEXT(20, 34, "\xC8", kWhite, kCyan);
  ExpectWindow({"", "", "", "A", "B", "C", "D"});
  EXPECT_EQ(s.abort_flag, 0);
  EXPECT_EQ(KeyboardToggles(), kCapsOnly);
  EXPECT_FALSE(Cursor().shown);
  EXPECT_EQ(Cursor().row, 20);
  EXPECT_EQ(Cursor().col, 36);
}

TEST_F(LoadMenuTest, ScrollsAndStopsAtTheLastEntry) {
  for (int i = 0; i < 6; ++i) Extended(kScanDown);
  Type("x");
  Extended(kScanLeft);
  EXPECT_TRUE(RunMenu({"A", "B", "C", "D", "E"}));
  ExpectWindow({"B", "C", "D", "E", "", "", ""});
}

TEST_F(LoadMenuTest, UpStopsAtTheFirstEntry) {
  Extended(kScanDown);
  Extended(kScanUp);
  Extended(kScanUp);
  Extended(kScanDown);
  EXPECT_TRUE(RunMenu({"A", "B", "C", "D", "E"}));
  ExpectWindow({"", "", "A", "B", "C", "D", "E"});
}

TEST_F(LoadMenuTest, SingleEntryDoesNotMove) {
  Extended(kScanDown);
  Extended(kScanUp);
  EXPECT_TRUE(RunMenu({"ONLY"}));
  ExpectWindow({"", "", "", "ONLY", "", "", ""});
}

TEST_F(LoadMenuTest, EnterLoadsTheHighlightedFile) {
  Extended(kScanDown);
  Extended(kScanDown);
  Key(kEnter);
  EXPECT_FALSE(RunMenu({"ANT", "BEE", "COW", "DOG"}));
  EXPECT_EQ(s.entry_text, "COW     ");
  EXPECT_EQ(s.file_name, "COW     ");
  EXPECT_EQ(s.word_count, 1);
  EXPECT_EQ(s.word_list[1], "COW");
  EXPECT_EQ(s.abort_flag, 0);
}

TEST_F(LoadMenuTest, EscLoadsNothing) {
  s.word_list[1] = "OWL";
  s.word_count = 1;
  s.file_name = "KEEP";
  Extended(kScanDown);
  Key(kEsc);
  EXPECT_FALSE(RunMenu({"ANT", "BEE"}));
  EXPECT_EQ(s.abort_flag, 1);
  EXPECT_EQ(s.entry_text, "BEE     ");
  EXPECT_EQ(s.file_name, "KEEP");
  EXPECT_EQ(s.word_list[1], "OWL");
}

TEST_F(LoadMenuTest, NoFilesMessageWaitsForOneKey) {
  EXPECT_TRUE(RunMenu({}));
  EXPECT_TEXT(8, 27, "NO data files found on disk.", kBlue, kGrey);
  EXPECT_TEXT(10, 14, "Choose option (2) from Main Menu to Create data files.", kBlack + 16, kGrey);
  EXPECT_TEXT(13, 36, std::string(8, ' '), kWhite, kCyan);  // the box stays empty
  EXPECT_EQ(backend.tones, (std::vector<ToneRecord>{{300, 1}}));
  Extended(kScanUp);
  EXPECT_FALSE(RunScript([] { files::LoadFileMenu(); }));
  EXPECT_EQ(s.abort_flag, 0);
}

TEST_F(LoadMenuTest, MainMenuLoadWithoutFilesComesBack) {
  Type("1");
  Key(kEnter);
  EXPECT_TRUE(RunScript([] { frame::RunMainMenu(); }));
  EXPECT_EQ(backend.tones.size(), 1u);
  EXPECT_TEXT(14, 26, "(1) ..... LOAD a File from disk.", kWhite, kCyan);
  EXPECT_TEXT(10, 14, std::string(54, ' '), kWhite, kGrey);
}

}  // namespace
