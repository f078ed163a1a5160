// Saving in a real terminal: the puzzle saved as text and compared byte for byte
// with the grid read off the screen, the overwrite question, the puzzle screen back
// cell for cell; and saves into a directory the user may not write, for a word file
// and for a text file, with the program run as an unprivileged user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness.h"
#include "e2e/journeys.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using e2e::NamedKey;
using e2e::Session;

constexpr const char* kWriteProtected =
    "Disk write protected. Please correct and then Press any key to continue.";
constexpr const char* kSaved = "has been saved sucessfully in your Quillorama directory.";
constexpr const char* kQuestion = " THIS FILENAME ALREADY EXITS !!!   Overwrite  (Y/N) ?  ";

using testing_support::FileBytes;

// Waits up to timeout_ms for a file to hold bytes.
bool WaitForBytes(const fs::path& path, const std::string& bytes, int timeout_ms = 5000) {
  for (int waited = 0; waited < timeout_ms; waited += 20) {
    if (FileBytes(path) == bytes) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return FileBytes(path) == bytes;
}

std::string Spaces(int n) { return std::string(n, ' '); }

// The text file of a new list's puzzle, made from the grid on screen and the words
// in sorted order: title, the grid between two indent lines, the count, the words in
// four columns of 14.
std::string ExpectedText(const e2e::ScreenGrid& grid, const std::vector<std::string>& words) {
  std::string indent = Spaces(grid.left + 1);  // two blanks per column index
  std::vector<std::string> lines = {Spaces(27) + "QUILLORAMA PUZZLE NEW FILE", indent};
  for (const std::string& row : grid.rows) {
    std::string line = indent + Spaces(15);
    for (char c : row) line += std::string(1, c) + " ";
    lines.push_back(line);
  }
  int n = static_cast<int>(words.size());
  lines.push_back(indent);
  lines.push_back(Spaces(30) + "WORDS TO FIND  " + std::to_string(n) + " ");
  lines.push_back(Spaces(14));
  int rows = (n + 3) / 4;
  for (int i = 0; i < rows; ++i) {
    std::string line = Spaces(14);
    for (int col = 0; col < 4; ++col) {
      int k = col * rows + i;
      std::string cell = k < n ? words[k] : "";
      line += cell + Spaces(14 - static_cast<int>(cell.size()));
    }
    lines.push_back(line);
  }
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

void SetMode(const std::string& dir, mode_t mode) { ASSERT_EQ(::chmod(dir.c_str(), mode), 0); }

// A fresh directory anyone may write.
std::string WritableDir() {
  std::string dir = e2e::MakeTempDir();
  EXPECT_EQ(::chmod(dir.c_str(), 0777), 0);
  return dir;
}

// The program run as the unprivileged user 65534 (root ignores permission bits) in a
// fresh directory that it may write until the test says otherwise.
struct NobodySession {
  std::string dir = WritableDir();
  Session session{dir, {}, e2e::kSetpriv, e2e::NobodyArgs()};
};

int EntryCount(const std::string& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
  return n;
}

// On real time: the puzzle screen, compared whole, holds the clock, which moves on a
// second once the time it ran between the saves adds up to one; the fast clock would
// make that many times as likely.
TEST(SaveJourney, PuzzleSavedAsText) {
  Session session;
  e2e::StartPuzzle(session, {"HORSE", "CAT", "DOG"});
  ASSERT_FALSE(HasFatalFailure());
  e2e::ScreenGrid grid = e2e::ReadGrid(session);
  ASSERT_GE(grid.rows.size(), 5u) << session.Screen();
  const std::vector<e2e::CellInfo> puzzle = e2e::ScreenCells(session);
  const std::string expected = ExpectedText(grid, {"CAT", "DOG", "HORSE"});
  const fs::path file = fs::path(session.dir()) / "PUZ1.TXT";

  session.SendKey(NamedKey::kF5);
  ASSERT_TRUE(session.WaitForTextAt(2, 30, " SAVE PUZZLE AS TEXT ")) << session.Screen();
  ASSERT_TRUE(session.WaitForTextAt(14, 34, " ESC to ABORT "));
  session.Type("puz1");
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(14, 16, kSaved)) << session.Screen();
  EXPECT_EQ(e2e::CellsAt(session, 14, 7, 8), "PUZ1.TXT");
  EXPECT_EQ(FileBytes(file), expected);
  // Only SPACE leaves the success page.
  session.Type("x");
  session.SendKey(NamedKey::kEnter);
  session.Settle();
  EXPECT_TRUE(session.WaitForTextAt(14, 16, kSaved));
  session.SendKey(NamedKey::kSpace);
  EXPECT_TRUE(e2e::WaitForScreen(session, puzzle)) << session.Screen();

  // The name taken: N asks for a name again, ESC leaves the file, y replaces it.
  std::ofstream(file, std::ios::binary) << "old";
  session.SendKey(NamedKey::kF5);
  ASSERT_TRUE(session.WaitForTextAt(2, 30, " SAVE PUZZLE AS TEXT "));
  session.Type("PUZ1");
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(17, 14, kQuestion)) << session.Screen();
  session.Type("N");
  ASSERT_TRUE(e2e::WaitUntil(session, [&] {
    return session.Row(17) == Spaces(80) && e2e::CellsAt(session, 11, 48, 8) == Spaces(8);
  })) << session.Screen();
  session.Type("PUZ1");
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(17, 14, kQuestion));
  session.SendKey(NamedKey::kEsc);
  EXPECT_TRUE(e2e::WaitForScreen(session, puzzle)) << session.Screen();
  EXPECT_EQ(FileBytes(file), "old");

  session.SendKey(NamedKey::kF5);
  ASSERT_TRUE(session.WaitForTextAt(2, 30, " SAVE PUZZLE AS TEXT "));
  session.Type("PUZ1");
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(17, 14, kQuestion));
  session.Type("y");
  ASSERT_TRUE(session.WaitForTextAt(14, 16, kSaved)) << session.Screen();
  EXPECT_EQ(FileBytes(file), expected);
  session.SendKey(NamedKey::kSpace);
  EXPECT_TRUE(e2e::WaitForScreen(session, puzzle)) << session.Screen();
  EXPECT_EQ(EntryCount(session.dir()), 1);
}

// The word file into a directory made unwritable: the message comes back after each
// key until the directory is writable again, and the save then completes; ESC at the
// message gives the save up and the options menu comes back, the list unsaved.
TEST(SaveJourney, WordFileIntoAnUnwritableDirectory) {
  NobodySession nobody;
  const std::string& dir = nobody.dir;
  Session& session = nobody.session;
  e2e::CreateList(session, {"CAT", "DOG", "EMU"});
  ASSERT_FALSE(HasFatalFailure());
  SetMode(dir, 0555);

  session.Type("5");
  ASSERT_TRUE(session.WaitForTextAt(23, 20, " Please enter the filename. "));
  session.Type("ZOO");
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 4, kWriteProtected)) << session.Screen();
  EXPECT_TRUE(session.CellAt(23, 4).blink);
  EXPECT_EQ(session.Row(1), Spaces(80));
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForTextAt(2, 10, "QUILLORAMA PUZZLE :- ")) << session.Screen();
  ASSERT_TRUE(session.WaitForTextAt(23, 75, " 3<")) << session.Screen();
  EXPECT_EQ(EntryCount(dir), 0);

  // Key 5 opens the dialog again only while the list is marked changed.
  session.Type("5");
  ASSERT_TRUE(session.WaitForTextAt(23, 20, " Please enter the filename. ")) << session.Screen();
  session.Type("ZOO");
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 4, kWriteProtected)) << session.Screen();
  // Any key tries again: still unwritable, the message returns.
  session.Type("x");
  session.Settle();
  ASSERT_TRUE(session.WaitForTextAt(23, 4, kWriteProtected)) << session.Screen();
  EXPECT_EQ(EntryCount(dir), 0);
  SetMode(dir, 0777);
  session.Type("x");
  EXPECT_TRUE(WaitForBytes(fs::path(dir) / "ZOO.Q_R", "\"CAT\"\r\n\"DOG\"\r\n\"EMU\"\r\n"));
  ASSERT_TRUE(session.WaitForTextAt(2, 32, "ZOO")) << session.Screen();
  EXPECT_EQ(EntryCount(dir), 1);
}

// The text file into an unwritable directory: ESC at the message returns to the
// puzzle, exactly as it was, and nothing is written.
TEST(SaveJourney, TextFileIntoAnUnwritableDirectory) {
  NobodySession nobody;
  const std::string& dir = nobody.dir;
  Session& session = nobody.session;
  e2e::StartPuzzle(session, {"CAT", "DOG", "EMU"});
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<e2e::CellInfo> puzzle = e2e::ScreenCells(session);
  SetMode(dir, 0555);

  session.SendKey(NamedKey::kF5);
  ASSERT_TRUE(session.WaitForTextAt(2, 30, " SAVE PUZZLE AS TEXT "));
  session.Type("PUZ");
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 4, kWriteProtected)) << session.Screen();
  session.SendKey(NamedKey::kEsc);
  EXPECT_TRUE(e2e::WaitForScreen(session, puzzle)) << session.Screen();
  EXPECT_EQ(EntryCount(dir), 0);
}

}  // namespace
