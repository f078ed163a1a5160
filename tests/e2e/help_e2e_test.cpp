// F1 in a real terminal on the main menu, the load menu, the options menu and the
// puzzle screen: the help page shows, a key closes it without reaching the screen,
// and the screen comes back cell by cell as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

namespace fs = std::filesystem;
using e2e::NamedKey;
using e2e::Session;

// Every cell of the screen and the cursor, as the user sees them.
struct Snapshot {
  std::vector<e2e::CellInfo> cells;
  int cursor_row = 0;
  int cursor_col = 0;
  bool cursor_visible = false;
};

Snapshot Take(Session& session) {
  Snapshot shot;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) shot.cells.push_back(session.CellAt(row, col));
  }
  shot.cursor_visible = session.CursorVisible();
  if (shot.cursor_visible) {
    shot.cursor_row = session.CursorRow();
    shot.cursor_col = session.CursorCol();
  }
  return shot;
}

// The first difference between two snapshots, "" when there is none.
std::string Difference(const Snapshot& want, const Snapshot& got) {
  for (size_t i = 0; i < want.cells.size(); ++i) {
    const e2e::CellInfo& w = want.cells[i];
    const e2e::CellInfo& g = got.cells[i];
    if (w.ch != g.ch || w.fg != g.fg || w.bg != g.bg || w.blink != g.blink) {
      return "cell (" + std::to_string(i / 80 + 1) + ", " + std::to_string(i % 80 + 1) +
             "): found '" + g.ch + "' " + std::to_string(g.fg) + " on " + std::to_string(g.bg) +
             ", wanted '" + w.ch + "' " + std::to_string(w.fg) + " on " + std::to_string(w.bg);
    }
  }
  if (want.cursor_visible != got.cursor_visible || want.cursor_row != got.cursor_row ||
      want.cursor_col != got.cursor_col) {
    return "the cursor moved or changed its visibility";
  }
  return "";
}

// F1 on a screen that waits for a key: the help page with its text at (row, col),
// then the closing key, and the screen exactly as before.
void HelpAndBack(Session& session, int row, int col, const std::string& help_text,
                 const std::function<void()>& close) {
  Snapshot before = Take(session);
  session.SendKey(NamedKey::kF1);
  ASSERT_TRUE(session.WaitForTextAt(row, col, help_text)) << session.Screen();
  ASSERT_TRUE(session.WaitForTextAt(23, 32, " Press any key ")) << session.Screen();
  e2e::CellInfo prompt = session.CellAt(23, 32);
  EXPECT_EQ(prompt.fg, 14);
  EXPECT_EQ(prompt.bg, 0);
  close();
  std::string difference;
  EXPECT_TRUE(e2e::WaitUntil(session,
                             [&] {
                               difference = Difference(before, Take(session));
                               return difference.empty();
                             }))
      << difference << "\n"
      << session.Screen();
}

TEST(HelpJourney, F1OnEachScreenAndBack) {
  std::string dir = e2e::MakeTempDir();
  const fs::path words = fs::path(QUILLORAMA_SOURCE_DIR) / "words";
  for (const char* name : {"ANIMALS.Q_R", "FRUIT.Q_R"}) {
    fs::copy_file(words / name, fs::path(dir) / name);
  }
  {
    Session session(dir, e2e::FastClock());
    ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
    // ESC closes the page and does not ask to quit.
    HelpAndBack(session, 11, 2, " < ESC > ", [&] { session.SendKey(NamedKey::kEsc); });
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // The load menu with FRUIT highlighted; ENTER closes the page and loads nothing.
    session.Type("1");
    ASSERT_TRUE(session.WaitForTextAt(16, 36, "ANIMALS "));
    session.SendKey(NamedKey::kDown);
    ASSERT_TRUE(session.WaitForTextAt(16, 36, "FRUIT   "));
    ASSERT_TRUE(session.WaitForTextAt(15, 36, "ANIMALS "));
    HelpAndBack(session, 3, 30, " LOAD FILE MENU ", [&] { session.SendKey(NamedKey::kEnter); });
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    session.SendKey(NamedKey::kEsc);

    // The options menu of a new list; a digit closes the page and starts no dialog.
    e2e::CreateList(session, {"CAT", "DOG", "HORSE"});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    HelpAndBack(session, 1, 25, " QUILLORAMA HELP - OPTIONS MENU ", [&] { session.Type("1"); });
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // The puzzle screen; F8 closes the page and shows no cheat.
    session.SendKey(NamedKey::kEnter);
    ASSERT_TRUE(session.WaitForText("<F8> CHEAT", 15000)) << session.Screen();
    ASSERT_TRUE(session.WaitForTextAt(12, 43, "HORSE")) << session.Screen();
    ASSERT_TRUE(e2e::WaitUntil(session, [&] { return session.CursorVisible(); }));
    HelpAndBack(session, 1, 23, " QUILLORAMA HELP - SCREEN PUZZLE ",
                [&] { session.SendKey(NamedKey::kF8); });
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
