// Start-up as a user meets it in a real terminal: the title on the banner cells and
// the main menu after a key, the introduction after SPACE, and a start in a
// directory the program may not write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "app/startup.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

using e2e::NamedKey;
using e2e::Session;

constexpr const char* kChoice2 = "(2) ..... CREATE a new puzzle.";
constexpr const char* kWriteProtected =
    "Disk write protected. Please correct and then Press any key to continue.";

bool IsBannerCell(int row, int col) {
  int banner_row = row <= 8 ? row - 3 : row - 6;
  return app::banner_rows[banner_row - 1][col - 11] == 'W';
}

// Every cell of the two bands: a letter cell is blank or a title glyph in title
// colours, any other cell stays blank. Returns the number of glyphs seen.
int CheckBands(Session& session) {
  int glyphs = 0;
  for (int row : {4, 5, 6, 7, 8, 12, 13, 14, 15, 16}) {
    for (int col = 11; col <= 72; ++col) {
      e2e::CellInfo cell = session.CellAt(row, col);
      if (cell.ch == " ") continue;
      ++glyphs;
      EXPECT_TRUE(IsBannerCell(row, col)) << row << "," << col << " '" << cell.ch << "'";
      EXPECT_TRUE(cell.fg >= 9 && cell.fg <= 14 && cell.bg >= 1 && cell.bg <= 5)
          << row << "," << col << " " << cell.fg << "/" << cell.bg;
    }
  }
  return glyphs;
}

TEST(StartUpE2e, TitleRunsOnTheBannerThenF1LeadsToTheMainMenu) {
  Session session;
  ASSERT_TRUE(e2e::WaitForTitle(session)) << session.Screen();
  EXPECT_FALSE(session.CursorVisible());
  ASSERT_TRUE(session.WaitForTextAt(10, 35, "Quillorama 2026"));
  EXPECT_EQ(session.CellAt(10, 35).fg, 7);
  EXPECT_EQ(session.CellAt(10, 35).bg, 0);
  EXPECT_EQ(session.CellAt(20, 11).fg, 11);
  EXPECT_EQ(session.CellAt(20, 11).bg, 0);
  ASSERT_TRUE(e2e::WaitUntil(session, [&] { return CheckBands(session) > 100; }))
      << session.Screen();
  // The banner keeps changing while no key is pressed.
  std::string before = session.Screen();
  ASSERT_TRUE(e2e::WaitUntil(session, [&] { return session.Screen() != before; }));

  // F1 is no help key yet: it ends the title like any other key.
  session.SendKey(NamedKey::kF1);
  ASSERT_TRUE(session.WaitForTextAt(16, 26, kChoice2)) << session.Screen();
  // ESC's quit prompt over the menu shows F1 opened no help page behind it.
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForTextAt(23, 20, " Do you really want to quit Quillorama Y/N "))
      << session.Screen();
  EXPECT_TRUE(session.WaitForTextAt(14, 26, "(1) ..... LOAD a File from disk.", 0))
      << session.Screen();
}

// SPACE: the five pages one after another, then ESC; the main menu that follows is
// the one a normal start shows, cell by cell.
TEST(StartUpE2e, SpaceShowsTheIntroductionThenTheSameMainMenu) {
  Session normal;
  ASSERT_TRUE(e2e::ReachMainMenu(normal));

  Session session;
  ASSERT_TRUE(e2e::WaitForTitle(session));
  session.SendKey(NamedKey::kSpace);
  // Each page by a line of its own (the fourth has no title line).
  const char* marks[] = {"page 1 of 5", "page 2 of 5", "page 3 of 5", "KEYBOARD", "page 5 of 5"};
  for (int page = 1; page <= 5; ++page) {
    ASSERT_TRUE(session.WaitForText(marks[page - 1])) << page << "\n" << session.Screen();
    if (page < 5) session.SendKey(NamedKey::kPgDn);
  }
  session.SendKey(NamedKey::kEsc);
  EXPECT_TRUE(e2e::WaitForScreen(session, e2e::ScreenCells(normal))) << session.Screen();
  EXPECT_FALSE(session.CursorVisible());
}

// The program started as an unprivileged user in a directory it may not write.
class WriteProtectedStart : public ::testing::Test {
 protected:
  std::string dir = e2e::DirWithMode(0555);
  Session session{dir, {}, e2e::kSetpriv, e2e::NobodyArgs()};
};

TEST_F(WriteProtectedStart, KeyRetriesUntilTheDirectoryIsWritable) {
  ASSERT_TRUE(session.WaitForTextAt(23, 4, kWriteProtected)) << session.Screen();
  EXPECT_TRUE(session.CellAt(23, 4).blink);
  session.Type("a");
  session.Settle(300);
  ASSERT_TRUE(session.WaitForTextAt(23, 4, kWriteProtected, 0)) << session.Screen();
  ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
  session.Type("a");
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
}

TEST_F(WriteProtectedStart, EscEndsTheProgram) {
  ASSERT_TRUE(session.WaitForTextAt(23, 4, kWriteProtected)) << session.Screen();
  session.SendKey(NamedKey::kEsc);
  EXPECT_EQ(session.WaitExit(), 1);
  EXPECT_TRUE(session.TerminalRestored());
  EXPECT_TRUE(session.WaitForText("quillorama: the current directory cannot be written"))
      << session.Screen();
}

// A directory the user may write but not read: the listing cannot be put right by a
// key, so the program ends at once, naming the error and the directory.
TEST(UnreadableDirectoryStart, ListingEndsTheProgram) {
  Session session{e2e::DirWithMode(0333), {}, e2e::kSetpriv, e2e::NobodyArgs()};
  ASSERT_TRUE(session.WaitForText("any other key to CONTINUE")) << session.Screen();
  EXPECT_TRUE(e2e::ReportingOn(session));
  session.Type("a");
  EXPECT_EQ(session.WaitExit(), 1);
  EXPECT_TRUE(session.TerminalRestored());
  EXPECT_TRUE(e2e::ReportingOff(session));
  EXPECT_TRUE(session.WaitForText("quillorama: error 75, file access error: ."))
      << session.Screen();
}

}  // namespace
