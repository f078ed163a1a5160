// A user's journey with word files in a real terminal: load a sample list from the
// load menu, add a word, save the list under a new name, and find the file on disk
// byte for byte as the program stores lists; and a listed file that cannot be loaded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "e2e/harness.h"
#include "e2e/journeys.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using e2e::CellsAt;
using e2e::NamedKey;

using testing_support::FileBytes;

// Waits up to timeout_ms for a file to exist.
bool WaitForFile(const fs::path& path, int timeout_ms = 5000) {
  for (int waited = 0; waited < timeout_ms; waited += 20) {
    if (fs::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return fs::exists(path);
}

TEST(FilesJourney, LoadAddWordSaveUnderANewName) {
  std::string dir = e2e::MakeTempDir();
  const fs::path words = fs::path(QUILLORAMA_SOURCE_DIR) / "words";
  for (const char* name : {"ANIMALS.Q_R", "FRUIT.Q_R", "KITCHEN.Q_R", "SPACE.Q_R"}) {
    fs::copy_file(words / name, fs::path(dir) / name);
  }
  const std::string kitchen = FileBytes(words / "KITCHEN.Q_R");
  // The words of the list, sorted with MUG among them.
  std::vector<std::string> list;
  for (size_t at = 0; (at = kitchen.find('"', at)) != std::string::npos;) {
    size_t end = kitchen.find('"', at + 1);
    list.push_back(kitchen.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  ASSERT_EQ(list.size(), 16u);
  list.push_back("MUG");
  std::sort(list.begin(), list.end());
  std::string expected;
  for (const std::string& word : list) expected += "\"" + word + "\"\r\n";
  {
    e2e::Session session(dir);
    ASSERT_TRUE(e2e::ReachMainMenu(session));
    session.Type("1");

    // The load menu opens on the first name; Down and Up move the red bar.
    ASSERT_TRUE(session.WaitForTextAt(16, 36, "ANIMALS "));
    session.Settle();
    EXPECT_EQ(CellsAt(session, 15, 36, 8), "        ");
    EXPECT_EQ(CellsAt(session, 17, 36, 8), "FRUIT   ");
    e2e::CellInfo bar = session.CellAt(16, 36);
    EXPECT_EQ(bar.fg, 15);
    EXPECT_EQ(bar.bg, 4);
    EXPECT_EQ(session.CellAt(17, 36).bg, 3);
    for (int i = 0; i < 5; ++i) session.SendKey(NamedKey::kDown);  // stops at the last
    ASSERT_TRUE(session.WaitForTextAt(16, 36, "SPACE   "));
    session.Settle();
    EXPECT_EQ(CellsAt(session, 17, 36, 8), "        ");
    session.SendKey(NamedKey::kUp);
    ASSERT_TRUE(session.WaitForTextAt(16, 36, "KITCHEN "));
    session.SendKey(NamedKey::kEnter);

    // The options menu shows the loaded list.
    ASSERT_TRUE(session.WaitForTextAt(2, 10, "QUILLORAMA PUZZLE :- "));
    ASSERT_TRUE(session.WaitForTextAt(2, 32, "KITCHEN "));
    EXPECT_TRUE(session.WaitForTextAt(2, 67, " 16 "));

    // Add MUG.
    session.Type("1");
    ASSERT_TRUE(session.WaitForText("Type the word you wish to ADD."));
    session.Type("mug");
    session.SendKey(NamedKey::kEnter);
    ASSERT_TRUE(session.WaitForTextAt(2, 67, " 17 "));
    EXPECT_TRUE(session.WaitForTextAt(7, 49, "MUG "));  // the ninth slot, sorted

    // Save it as MYKIT.
    session.Type("5");
    ASSERT_TRUE(session.WaitForTextAt(21, 35, "SAVE FILE ?"));
    ASSERT_TRUE(session.WaitForTextAt(23, 20, " Please enter the filename. "));
    session.Type("mykit");
    session.SendKey(NamedKey::kEnter);
    ASSERT_TRUE(WaitForFile(fs::path(dir) / "MYKIT.Q_R"));
    ASSERT_TRUE(session.WaitForTextAt(2, 32, "MYKIT"));
    // The new file holds the sorted list with MUG, one quoted record and CR LF each;
    // the loaded file is untouched.
    EXPECT_EQ(FileBytes(fs::path(dir) / "MYKIT.Q_R"), expected);
    EXPECT_EQ(FileBytes(fs::path(dir) / "KITCHEN.Q_R"), kitchen);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 5);  // no scratch or temporary file left behind

    // Leave: the list is saved, so ESC goes straight back to the main menu.
    session.SendKey(NamedKey::kEsc);
    ASSERT_TRUE(session.WaitForTextAt(14, 26, "(1) ..... LOAD a File from disk."));
    session.SendKey(NamedKey::kEsc);
    ASSERT_TRUE(session.WaitForText("Do you really want to quit Quillorama Y/N"));
    session.Type("y");
    EXPECT_EQ(session.WaitExit(), 0);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// Chooses the highlighted file of the load menu, waits for the reason it cannot be
// loaded on row 23, and answers with a key; the program carries on.
void ExpectLoadFailure(e2e::Session& session, const std::string& reason) {
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 2, reason + " - press any key to continue."))
      << session.Screen();
  EXPECT_TRUE(session.CellAt(23, 2).blink);
  EXPECT_EQ(session.WaitExit(300), -1);
  session.Type("x");
}

// A file removed between the listing and ENTER: the reason, then the load menu again
// from a fresh listing, where the remaining file loads.
TEST(FilesJourney, VanishedFileIsToldAndTheLoadMenuComesBack) {
  e2e::Session session;
  const fs::path words = fs::path(QUILLORAMA_SOURCE_DIR) / "words";
  for (const char* name : {"ANIMALS.Q_R", "FRUIT.Q_R"}) {
    fs::copy_file(words / name, fs::path(session.dir()) / name);
  }
  ASSERT_TRUE(e2e::ReachMainMenu(session));
  session.Type("1");
  ASSERT_TRUE(session.WaitForTextAt(17, 36, "FRUIT   ")) << session.Screen();
  fs::remove(fs::path(session.dir()) / "ANIMALS.Q_R");
  ExpectLoadFailure(session, "Error 53: File not found");
  ASSERT_TRUE(session.WaitForTextAt(16, 36, "FRUIT   ")) << session.Screen();
  EXPECT_TRUE(session.WaitForTextAt(17, 36, "        "));
  EXPECT_EQ(CellsAt(session, 23, 2, 5), "     ");
  session.SendKey(NamedKey::kEnter);
  EXPECT_TRUE(session.WaitForTextAt(2, 32, "FRUIT   ")) << session.Screen();
}

// A listed file the user may not read (the program runs unprivileged): the reason,
// then the load menu again; ESC there leads back to the main menu.
TEST(FilesJourney, UnreadableFileIsToldAndTheLoadMenuComesBack) {
  std::string dir = e2e::DirWithMode(0777);
  std::ofstream(dir + "/SECRET.Q_R") << "\"CAT\"\r\n";
  ASSERT_EQ(::chmod((dir + "/SECRET.Q_R").c_str(), 0), 0);
  {
    e2e::Session session{dir, {}, e2e::kSetpriv, e2e::NobodyArgs()};
    ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
    session.Type("1");
    ASSERT_TRUE(session.WaitForTextAt(16, 36, "SECRET  ")) << session.Screen();
    ExpectLoadFailure(session, "Error 70: Permission denied");
    ASSERT_TRUE(session.WaitForTextAt(23, 2, "     ")) << session.Screen();
    EXPECT_TRUE(session.WaitForTextAt(16, 36, "SECRET  "));
    session.SendKey(NamedKey::kEsc);
    EXPECT_TRUE(session.WaitForTextAt(14, 26, "(1) ..... LOAD a File from disk."));
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
