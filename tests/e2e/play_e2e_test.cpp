// A whole puzzle solved in a real terminal: three words typed into a new list, a
// puzzle generated, every word found by reading the grid off the screen and marking
// it with SPACE, the cursor keys and ENTER, the completion display, and the way back
// to the options menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

using e2e::NamedKey;
using e2e::ReadGrid;
using e2e::ScreenGrid;
using e2e::Session;
using e2e::WaitUntil;

struct Direction {
  int dr, dc;  // in grid cells
  NamedKey key;
};

constexpr Direction kDirections[] = {
    {-1, -1, NamedKey::kHome}, {-1, 0, NamedKey::kUp},   {-1, 1, NamedKey::kPgUp},
    {0, -1, NamedKey::kLeft},  {0, 1, NamedKey::kRight}, {1, -1, NamedKey::kEnd},
    {1, 0, NamedKey::kDown},   {1, 1, NamedKey::kPgDn},
};

// Where a word lies in the grid: its first cell and its direction; false if nowhere.
bool Locate(const ScreenGrid& grid, const std::string& word, int& r0, int& c0, Direction& dir) {
  int n = static_cast<int>(grid.rows.size());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (const Direction& d : kDirections) {
        int k = 0;
        for (; k < static_cast<int>(word.size()); ++k) {
          int rr = r + d.dr * k;
          int cc = c + d.dc * k;
          if (rr < 0 || cc < 0 || rr >= n || cc >= n || grid.rows[rr][cc] != word[k]) break;
        }
        if (k == static_cast<int>(word.size())) {
          r0 = r;
          c0 = c;
          dir = d;
          return true;
        }
      }
    }
  }
  return false;
}

// The words of the list of words to find, with the screen positions they stand at.
struct ListEntry {
  std::string word;
  int row, col;
};

std::vector<ListEntry> ReadList(Session& session) {
  std::vector<ListEntry> entries;
  for (int col : {43, 56, 69}) {
    for (int row = 2; row <= 21; ++row) {
      std::string text = session.Row(row).substr(col - 1, 12);
      std::string word = text.substr(0, text.find(' '));
      if (!word.empty()) entries.push_back({word, row, col});
    }
  }
  return entries;
}

TEST(PlayJourney, SolvesAGeneratedPuzzleOnScreen) {
  Session session;
  e2e::CreateList(session, {"CAT", "DOG", "HORSE"});
  ASSERT_FALSE(HasFatalFailure());
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForText("<F8> CHEAT", 15000)) << session.Screen();
  ASSERT_TRUE(session.WaitForTextAt(1, 43, "TOTAL WORDS : 3 "));
  // Three words stand centred in rows 10..12.
  ASSERT_TRUE(session.WaitForTextAt(12, 43, "HORSE")) << session.Screen();

  ScreenGrid grid = ReadGrid(session);
  ASSERT_GE(grid.rows.size(), 5u) << session.Screen();
  for (const std::string& row : grid.rows) ASSERT_EQ(row.size(), grid.rows.size());
  std::vector<ListEntry> list = ReadList(session);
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
    ASSERT_TRUE(Locate(grid, entry.word, r0, c0, dir)) << session.Screen();
    for (; cur_r < r0; ++cur_r) session.SendKey(NamedKey::kDown);
    for (; cur_r > r0; --cur_r) session.SendKey(NamedKey::kUp);
    for (; cur_c < c0; ++cur_c) session.SendKey(NamedKey::kRight);
    for (; cur_c > c0; --cur_c) session.SendKey(NamedKey::kLeft);
    session.SendKey(NamedKey::kSpace);
    for (size_t k = 1; k < entry.word.size(); ++k) {
      session.SendKey(dir.key);
      cur_r += dir.dr;
      cur_c += dir.dc;
    }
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
