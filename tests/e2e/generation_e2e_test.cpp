// A puzzle generated in a real terminal: ENTER on a list of three words shows the
// progress panel with its figures, the finished grid and the announcement, and then
// the puzzle screen with the grid where it was built; started with a level, the
// program hides its words only in that level's directions; started with --balanced,
// no word can be read twice on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

using e2e::CellsAt;
using e2e::NamedKey;
using e2e::Session;

// The letters of the six-by-six grid of a three-word list: rows 8..13, a cell every
// second column from column 15.
std::vector<std::string> GridAtItsPlace(Session& session) {
  std::vector<std::string> rows;
  for (int row = 8; row <= 13; ++row) {
    std::string letters;
    for (int col = 15; col <= 25; col += 2) letters += session.CellAt(row, col).ch;
    rows.push_back(letters);
  }
  return rows;
}

// On a clock four times as fast: the panel stays a quarter of a second after the
// build ends, time enough to read it.
TEST(GenerationJourney, ProgressPanelThenTheFinishedGrid) {
  Session session("", e2e::FastClock({}, 4));
  e2e::CreateList(session, {"CAT", "DOG", "HORSE"});
  ASSERT_FALSE(HasFatalFailure());
  session.SendKey(NamedKey::kEnter);

  ASSERT_TRUE(session.WaitForTextAt(23, 28, " Quillorama puzzle sorted ok. ", 10000))
      << session.Screen();
  EXPECT_EQ(CellsAt(session, 3, 51, 23), "QUILLORAMA <|> NEW FILE");
  EXPECT_EQ(CellsAt(session, 7, 46, 28), "Puzzle Size :  6 x 6  =  36 ");
  EXPECT_EQ(CellsAt(session, 9, 46, 30), "Total No. of Words to Find  3 ");
  EXPECT_EQ(CellsAt(session, 11, 45, 33), "Total Characters to be Found  11 ");
  EXPECT_EQ(CellsAt(session, 16, 54, 17), "DOG            3 ");
  EXPECT_EQ(CellsAt(session, 21, 52, 18), " < ESC > TO ABORT ");
  e2e::CellInfo abort_cell = session.CellAt(21, 53);
  EXPECT_EQ(abort_cell.fg, 14);
  EXPECT_EQ(abort_cell.bg, 4);
  e2e::CellInfo checking = session.CellAt(14, 58);
  EXPECT_EQ(checking.ch, "C");
  EXPECT_EQ(checking.fg, 11);

  std::vector<std::string> built = GridAtItsPlace(session);
  for (int row = 8; row <= 13; ++row) {
    for (int col = 15; col <= 25; col += 2) {
      e2e::CellInfo cell = session.CellAt(row, col);
      EXPECT_TRUE(cell.ch.size() == 1 && cell.ch[0] >= 'A' && cell.ch[0] <= 'Z')
          << row << "," << col << ": " << session.Screen();
      EXPECT_EQ(cell.fg, 2);
      EXPECT_EQ(session.CellAt(row, col + 1).ch, " ");
    }
  }

  ASSERT_TRUE(session.WaitForText("<F8> CHEAT", 10000)) << session.Screen();
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      EXPECT_TRUE(session.WaitForTextAt(8 + r, 15 + 2 * c, std::string(1, built[r][c])))
          << r << "," << c << ": " << session.Screen();
    }
  }
}

// Whether word reads somewhere in the grid with the steps dr and dc.
bool ReadsAlong(const e2e::ScreenGrid& grid, const std::string& word, int dr, int dc) {
  const int n = static_cast<int>(grid.rows.size());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      if (e2e::ReadsAt(grid, word, r, c, dr, dc)) return true;
    }
  }
  return false;
}

TEST(GenerationJourney, LevelOneHidesEveryWordAcrossOrDown) {
  Session session("", e2e::FastClock(), "", {"--level", "1"});
  e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE", "MOUSE", "SNAKE", "TIGER"});
  ASSERT_FALSE(HasFatalFailure());
  e2e::ScreenGrid grid = e2e::ReadGrid(session);
  ASSERT_EQ(grid.rows.size(), 7u) << session.Screen();
  for (const char* word : {"CAT", "DOG", "HORSE", "MOUSE", "SNAKE", "TIGER"}) {
    EXPECT_TRUE(ReadsAlong(grid, word, 0, 1) || ReadsAlong(grid, word, 1, 0)) << word << "\n"
                                                                              << session.Screen();
  }
}

// Started with the fair placement, the puzzle screen shows a grid in which every
// word reads exactly once, in any of the eight directions.
TEST(GenerationJourney, BalancedShowsEveryWordReadableOnce) {
  Session session("", e2e::FastClock(), "", {"--balanced"});
  const std::vector<std::string> words = {"ANT", "BEE", "CAT", "DOG", "EEL", "EMU", "GNU"};
  e2e::StartPuzzle(session, {"ANT", "BEE", "CAT", "DOG", "EEL", "EMU", "GNU"});
  ASSERT_FALSE(HasFatalFailure());
  e2e::ScreenGrid grid = e2e::ReadGrid(session);
  ASSERT_GE(grid.rows.size(), 5u) << session.Screen();
  const int n = static_cast<int>(grid.rows.size());
  for (const std::string& word : words) {
    int readings = 0;
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        for (int dr = -1; dr <= 1; ++dr) {
          for (int dc = -1; dc <= 1; ++dc) {
            readings += (dr != 0 || dc != 0) && e2e::ReadsAt(grid, word, r, c, dr, dc);
          }
        }
      }
    }
    EXPECT_EQ(readings, 1) << word << "\n" << session.Screen();
  }
}

}  // namespace
