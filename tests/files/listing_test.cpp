// Word-file and text-file listings.
#include "files/listing.h"

#include <algorithm>
#include <filesystem>

#include "console/screen.h"
#include "devices/disk.h"
#include "files/disk_test.h"
#include "files/state.h"
#include "model/state.h"
#include "widgets/state.h"

namespace {

using namespace console;
using testing_support::DiskTest;

using Names = std::vector<std::string>;

class ListingTest : public DiskTest {
 protected:
  model::ProgramState& s = model::state();
  files::FilesState& f = files::state();
  widgets::DialogState& d = widgets::state();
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
  EXPECT_EQ(f.file_names,
            (Names{"B1      ", "CAT     ", "CATS    ", "DOG     ", "EMU     ", "OWL     "}));
  EXPECT_EQ(f.file_count, 6);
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
    f.sought_name = c.sought;
    f.name_listed = 1 - c.listed;
    files::ListWordFiles();
    EXPECT_EQ(f.name_listed, c.listed) << c.sought;
  }
}

TEST_F(ListingTest, NamesThatDifferOnlyByCaseAreListedOnce) {
  Put("cat.Q_R");
  Put("CAT.Q_R");
  files::ListWordFiles();
  EXPECT_EQ(f.file_names, (Names{"CAT     "}));
}

// Only the first 300 names the directory yields are collected, then sorted; a
// name beyond them still counts as existing for the save's overwrite question.
TEST_F(ListingTest, CollectsAtMost300NamesButSeesEveryName) {
  for (int i = 0; i < 310; ++i) Put("W" + std::to_string(i) + ".Q_R");
  Names order = devices::ListFiles("Q_R");
  ASSERT_EQ(order.size(), 310u);
  Names first(order.begin(), order.begin() + 300);
  for (std::string& name : first) name.resize(8, ' ');
  std::sort(first.begin(), first.end());
  f.sought_name = order.back();
  files::ListWordFiles();
  EXPECT_EQ(f.file_count, 300);
  EXPECT_EQ(f.file_names, first);
  EXPECT_EQ(f.name_listed, 1);
}

// Any entry at the text file's name holds it: a file, a folder, a link even when it
// points nowhere.
TEST_F(ListingTest, FindTextFile) {
  Put("PUZZLE.TXT");
  Put("small.txt");
  Put("WORDS.Q_R");
  std::filesystem::create_directory("DIR.TXT");
  std::filesystem::create_symlink("elsewhere/new.txt", "Link.TXT");
  struct Case {
    const char* name;
    int exists;
  } cases[] = {{"PUZZLE", 1}, {"SMALL", 1}, {"PUZZ", 0}, {"WORDS", 0}, {"DIR", 1}, {"LINK", 1}};
  for (const Case& c : cases) {
    d.entry_text = c.name;
    f.text_file_exists = 1 - c.exists;
    files::FindTextFile();
    EXPECT_EQ(f.text_file_exists, c.exists) << c.name;
  }
}

}  // namespace
