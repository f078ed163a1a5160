// A whole puzzle solved in a real terminal: three words typed into a new list, a
// puzzle generated, every word found by reading the grid off the screen and marking
// it with SPACE, the cursor keys and ENTER, the completion display, and the way back
// to the options menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

using e2e::Direction;
using e2e::ListEntry;
using e2e::NamedKey;
using e2e::ScreenGrid;
using e2e::Session;
using e2e::WaitUntil;

TEST(PlayJourney, SolvesAGeneratedPuzzleOnScreen) {
  Session session("", e2e::FastClock());
  e2e::CreateList(session, {"CAT", "DOG", "HORSE"});
  ASSERT_FALSE(HasFatalFailure());
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForText("<F8> CHEAT", 15000)) << session.Screen();
  ASSERT_TRUE(session.WaitForTextAt(1, 43, "TOTAL WORDS : 3 "));
  // Three words stand centred in rows 10..12.
  ASSERT_TRUE(session.WaitForTextAt(12, 43, "HORSE")) << session.Screen();

  ScreenGrid grid = e2e::ReadGrid(session);
  ASSERT_GE(grid.rows.size(), 5u) << session.Screen();
  for (const std::string& row : grid.rows) ASSERT_EQ(row.size(), grid.rows.size());
  std::vector<ListEntry> list = e2e::ReadList(session);
  ASSERT_EQ(list.size(), 3u) << session.Screen();
  EXPECT_EQ(list[0].word, "CAT");
  EXPECT_EQ(list[2].word, "HORSE");
  // The play cursor stands on the grid's top-left cell.
  EXPECT_TRUE(WaitUntil(session, [&] {
    return session.CursorRow() == grid.top && session.CursorCol() == grid.left;
  }));
  EXPECT_TRUE(session.CursorVisible());
  EXPECT_FALSE(session.CursorUnderline());

  int cur_r = 0;
  int cur_c = 0;
  int found = 0;
  for (const ListEntry& entry : list) {
    SCOPED_TRACE(entry.word);
    EXPECT_EQ(session.CellAt(entry.row, entry.col).fg, 11);
    int r0 = 0;
    int c0 = 0;
    Direction dir{};
    ASSERT_TRUE(e2e::Locate(grid, entry.word, r0, c0, dir)) << session.Screen();
    ASSERT_TRUE(e2e::MoveCursor(session, grid, cur_r, cur_c, r0, c0)) << session.Screen();
    e2e::MarkWord(session, cur_r, cur_c, dir, static_cast<int>(entry.word.size()));
    // While marking, the selected letters stand out bright white.
    int last_row = grid.top + cur_r;
    int last_col = grid.left + 2 * cur_c;
    EXPECT_TRUE(WaitUntil(session, [&] {
      return session.CellAt(last_row, last_col).fg == 15 && session.CursorRow() == last_row &&
             session.CursorCol() == last_col;
    })) << session.Screen();
    session.SendKey(NamedKey::kEnter);
    ++found;
    if (found == 3) break;
    std::string count = "WORDS FOUND : " + std::to_string(found) + " ";
    ASSERT_TRUE(session.WaitForTextAt(1, 63, count)) << session.Screen();
    // The cells turn black on grey once the result tones have played.
    EXPECT_TRUE(WaitUntil(
        session, [&] { return session.CellAt(grid.top + r0, grid.left + 2 * c0).bg == 7; }));
    EXPECT_EQ(session.CellAt(entry.row, entry.col).fg, 7);
    for (size_t k = 0; k < entry.word.size(); ++k) {
      int r = r0 + dir.dr * static_cast<int>(k);
      int c = c0 + dir.dc * static_cast<int>(k);
      e2e::CellInfo cell = session.CellAt(grid.top + r, grid.left + 2 * c);
      EXPECT_EQ(cell.ch, std::string(1, entry.word[k]));
      EXPECT_EQ(cell.fg, 0);
      EXPECT_EQ(cell.bg, 7);
    }
  }

  ASSERT_TRUE(session.WaitForTextAt(9, 50, " WELL DONE ", 10000)) << session.Screen();
  EXPECT_TRUE(session.WaitForTextAt(12, 46, "Please press any key"));
  EXPECT_EQ(session.Row(1), std::string(80, ' '));
  EXPECT_FALSE(session.CursorVisible());
  session.Type("x");
  ASSERT_TRUE(session.WaitForText("QUILLORAMA PUZZLE :-")) << session.Screen();
  EXPECT_TRUE(session.WaitForText("HORSE"));
}

}  // namespace
