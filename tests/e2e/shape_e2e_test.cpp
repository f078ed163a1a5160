// A diamond-shaped puzzle in a real terminal: `quillorama --shape diamond`, a list
// typed in, the puzzle built with its holes blank, and a word found by reading the
// grid off the screen and marking it with the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

using e2e::NamedKey;
using e2e::Session;

// The grid as the screen shows it, holes kept as blanks: rows 2..22, a cell every
// second column from column 1, boxed from the first row and the leftmost column that
// hold a letter.
e2e::ScreenGrid ReadShapedGrid(Session& session) {
  std::vector<std::string> rows;
  int top = 0;
  int left = 41;
  for (int row = 2; row <= 22; ++row) {
    std::string cells;
    for (int col = 1; col <= 41; col += 2) {
      const std::string ch = session.CellAt(row, col).ch;
      const bool letter = ch.size() == 1 && ch[0] >= 'A' && ch[0] <= 'Z';
      cells += letter ? ch[0] : ' ';
      if (letter) left = std::min(left, col);
    }
    if (cells.find_first_not_of(' ') == std::string::npos) continue;
    if (top == 0) top = row;
    rows.push_back(cells);
  }
  e2e::ScreenGrid grid{top, left, {}};
  for (const std::string& cells : rows) {
    grid.rows.push_back(cells.substr((left - 1) / 2, rows.size()));
  }
  return grid;
}

TEST(ShapeJourney, ADiamondIsBuiltWithBlankHolesAndAWordIsFound) {
  Session session("", e2e::FastClock(), "", {"--shape", "diamond"});
  e2e::StartPuzzle(session, {"CAMEL", "HORSE", "ZEBRA"});
  ASSERT_FALSE(HasFatalFailure());
  const e2e::ScreenGrid grid = ReadShapedGrid(session);
  const int n = static_cast<int>(grid.rows.size());
  ASSERT_GE(n, 5) << session.Screen();
  // The diamond's corners are holes, its middle row full, its top row one cell.
  for (const std::string& row : grid.rows) ASSERT_EQ(static_cast<int>(row.size()), n);
  EXPECT_EQ(grid.rows[0][0], ' ');
  EXPECT_EQ(grid.rows[0][n - 1], ' ');
  EXPECT_EQ(grid.rows[n - 1][0], ' ');
  EXPECT_EQ(grid.rows[n / 2].find(' '), std::string::npos) << grid.rows[n / 2];
  EXPECT_EQ(
      std::count_if(grid.rows[0].begin(), grid.rows[0].end(), [](char c) { return c != ' '; }), 1)
      << grid.rows[0];
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      if (grid.rows[r][c] != ' ') continue;
      EXPECT_EQ(session.CellAt(grid.top + r, grid.left + 2 * c).ch, " ") << r << "," << c;
    }
  }
  // The cursor starts on the box's top left cell, a hole.
  EXPECT_TRUE(e2e::WaitUntil(session, [&] {
    return session.CursorRow() == grid.top && session.CursorCol() == grid.left;
  })) << session.Screen();

  int r0 = 0;
  int c0 = 0;
  e2e::Direction dir{};
  ASSERT_TRUE(e2e::Locate(grid, "ZEBRA", r0, c0, dir)) << session.Screen();
  int row = 0;
  int col = 0;
  ASSERT_TRUE(e2e::MoveCursor(session, grid, row, col, r0, c0)) << session.Screen();
  e2e::MarkWord(session, row, col, dir, 5);
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(1, 63, "WORDS FOUND : 1 ")) << session.Screen();
  // The word's cells turn black on grey; the holes stay blank.
  EXPECT_TRUE(e2e::WaitUntil(
      session, [&] { return session.CellAt(grid.top + r0, grid.left + 2 * c0).bg == 7; }));
  const e2e::ScreenGrid after = ReadShapedGrid(session);
  EXPECT_EQ(after.rows, grid.rows);
}

}  // namespace
