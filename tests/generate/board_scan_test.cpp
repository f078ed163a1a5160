// The systematic scan on masks against the scan's own counter rules walked one
// candidate at a time: the same first fitting candidate and the same number of
// candidates offered up to it, on many random grids, some with holes, and under many
// puzzle rules; the codes the scan jumps; and the lines lying wholly on a shape's cells.
#include "model/board_scan.h"

#include <random>

#include "generate_fixture.h"
#include "model/directions.h"
#include "model/placement.h"
#include "model/puzzle.h"
#include "model/shapes.h"

namespace {

using generate_test::SetGridRows;
using generate_test::SetWords;

// Where a scan stopped and how many candidates it offered until then.
struct ScanEnd {
  bool found = false;
  int r = 0;
  int c = 0;
  int d = 0;
  long offered = 0;
  bool operator==(const ScanEnd&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ScanEnd& e) {
  return out << (e.found ? "found" : "none") << " code " << e.d << " at " << e.r << "," << e.c
             << " after " << e.offered;
}

// The scan as its counters run: the direction counter steps through the codes, jumps
// from below 4 straight to 4 while the column is below the word's length, moves to
// the next column (restarting at code 1) after 8 and to the next row after the last
// column; each candidate of a code in the rules' set that passes the bounds test is
// offered and walked, and without crossings only empty cells fit.
ScanEnd CounterScan(const std::string& word) {
  const model::ProgramState& s = model::state();
  const int len = static_cast<int>(word.size());
  const int n = s.grid_side;
  ScanEnd end;
  int direction = 0;
  int row = 1;
  int column = 0;
  for (;;) {
    ++direction;
    if (direction < 4 && column < len) direction = 4;
    if (direction > 8) {
      ++column;
      direction = 1;
    }
    if (column > n - 1) {
      column = 0;
      ++row;
    }
    if (row > n) return end;
    if (!(s.rules.directions & model::DirectionBit(direction))) continue;
    if (!model::InBounds(direction, row - 1, column, len, n)) continue;
    ++end.offered;
    const model::Direction& step = model::kDirections[direction];
    bool fits = true;
    for (int k = 0; k < len && fits; ++k) {
      int cell = s.grid.at(row - 1 + k * step.row_step, column + k * step.col_step);
      fits = cell == model::kEmptyLetter ||
             (!s.rules.no_crossings && cell == static_cast<unsigned char>(word[k]));
    }
    if (fits) {
      end.found = true;
      end.r = row - 1;
      end.c = column;
      end.d = direction;
      return end;
    }
  }
}

// The scan on masks, row by row as the placement runs it; with whole_lines, as it
// runs in a grid with holes, fit-testing only the lines wholly on puzzle cells.
ScanEnd BoardScan(const std::string& word, bool whole_lines = false) {
  const model::ProgramState& s = model::state();
  const int len = static_cast<int>(word.size());
  model::CellBoards boards;
  model::LoadBoards(boards, s.grid);
  model::ScanBounds bounds = model::MakeScanBounds(len, s.grid_side, s.rules);
  if (whole_lines) {
    model::WholeLines lines;
    model::FindWholeLines(s.grid, len, lines);
    model::KeepWholeLines(bounds, lines);
  }
  std::vector<int> letters(word.begin(), word.end());
  model::WordOpen open;
  model::OpenForWord(boards, letters.data(), len, bounds.empty_only, open);
  ScanEnd end;
  for (int r = 0; r < s.grid_side; ++r) {
    model::RowScan row = model::ScanRow(open, bounds, len, r);
    end.offered += row.offered;
    if (row.code != 0) {
      end.found = true;
      end.r = r;
      end.c = row.column;
      end.d = row.code;
      return end;
    }
  }
  return end;
}

class BoardScanTest : public testing_support::ScreenTest {};

TEST_F(BoardScanTest, MatchesTheCounterScanOnRandomGrids) {
  std::mt19937 random(2024);
  int found = 0;
  int exhausted = 0;
  for (int trial = 0; trial < 6000; ++trial) {
    const int side = 3 + static_cast<int>(random() % 19);
    const int len = 3 + static_cast<int>(random() % std::min(10, side - 2));
    // Few letters and many empty cells at first, full grids later: both ends of a scan.
    const int letters = 1 + static_cast<int>(random() % 4);
    const unsigned empty_share = random() % 100;
    std::string word;
    for (int k = 0; k < len; ++k) word += static_cast<char>('A' + random() % letters);
    SetWords({"ABC"}, side);
    model::PreparePuzzle(model::state());
    // Every direction and crossings in half the trials, other rules in the rest.
    if (trial % 2 == 1) {
      model::state().rules = {model::DirectionBit(1 + static_cast<int>(random() % 8)) |
                                  static_cast<int>(random() % 0x1FF & model::kAllDirections),
                              static_cast<int>(random() % 2)};
    }
    std::vector<std::string> rows(side, std::string(side, '.'));
    for (std::string& row : rows) {
      for (char& cell : row) {
        if (random() % 100 >= empty_share) cell = static_cast<char>('A' + random() % letters);
      }
    }
    SetGridRows(rows);
    // Holes in a third of the trials, from a few to most cells.
    const unsigned hole_share = trial % 3 == 2 ? random() % 60 : 0;
    for (int r = 0; r < side; ++r) {
      for (int c = 0; c < side; ++c) {
        if (random() % 100 < hole_share) model::state().grid.SetInPuzzle(r, c, false);
      }
    }
    ScanEnd expected = CounterScan(word);
    ASSERT_EQ(BoardScan(word), expected) << word << " in side " << side << ", trial " << trial;
    ASSERT_EQ(BoardScan(word, true), expected)
        << word << " in side " << side << ", holes " << hole_share << ", trial " << trial;
    (expected.found ? found : exhausted)++;
  }
  // Both outcomes were met often.
  EXPECT_GT(found, 1000);
  EXPECT_GT(exhausted, 500);
}

TEST_F(BoardScanTest, LeftwardCodesTwoAndThreeAreJumpedAtTheColumnOfTheWordsLength) {
  // ABC reading right to left from column 2 (code 2) passes the bounds test but the scan
  // never offers it; from column 3 it does, and so does code 1 from column 2.
  SetWords({"ABC"}, 5);
  model::PreparePuzzle(model::state());
  SetGridRows({"ZZZZZ", "ZZZZZ", "CBAZZ", "ZZZZZ", "ZZZZZ"});
  ASSERT_TRUE(model::InBounds(2, 2, 2, 3, 5));
  EXPECT_FALSE(BoardScan("ABC").found);
  SetGridRows({"ZZZZZ", "ZZZZZ", "ZZZZZ", "ZZZZZ", "ZCBAZ"});
  EXPECT_EQ(BoardScan("ABC"), (ScanEnd{true, 4, 3, 2, CounterScan("ABC").offered}));
  SetGridRows({"CZZZZ", "ZBZZZ", "ZZAZZ", "ZZZZZ", "ZZZZZ"});
  EXPECT_EQ(BoardScan("ABC"), (ScanEnd{true, 2, 2, 1, CounterScan("ABC").offered}));
}

// Every shape at three sides and a rectangle, every word length: a start column is
// kept exactly when each of the line's cells lies in the grid and in the puzzle.
TEST_F(BoardScanTest, WholeLinesAreTheStartsWhoseEveryCellIsAPuzzleCell) {
  std::vector<model::CellMask> masks = {model::RectangleMask(21, 13)};
  for (int shape = 0; shape <= static_cast<int>(model::Shape::kTree); ++shape) {
    for (int side : {9, 15, 21}) masks.push_back(model::ShapeMask(model::Shape(shape), side, side));
  }
  for (const model::CellMask& mask : masks) {
    model::Grid grid(mask.width(), mask.height());
    for (int r = 0; r < mask.height(); ++r) {
      for (int c = 0; c < mask.width(); ++c) grid.SetInPuzzle(r, c, mask.Has(r, c));
    }
    for (int len = 2; len <= model::kLongestWord; ++len) {
      model::WholeLines lines;
      model::FindWholeLines(grid, len, lines);
      for (int r = 0; r < grid.height(); ++r) {
        for (int d = 1; d <= 8; ++d) {
          const model::Direction& step = model::kDirections[d];
          std::uint32_t walked = 0;
          for (int c = 0; c < grid.width(); ++c) {
            bool whole = true;
            for (int k = 0; k < len; ++k)
              whole &= mask.Has(r + k * step.row_step, c + k * step.col_step);
            walked |= std::uint32_t{whole} << c;
          }
          ASSERT_EQ(lines[r][d], walked)
              << mask.width() << "x" << mask.height() << " cells " << mask.CellCount()
              << ", length " << len << ", row " << r << ", code " << d;
        }
      }
    }
  }
}

TEST_F(BoardScanTest, EmptyGridStartsAtTheTopLeftDownwards) {
  // Code 4 comes first at the top left, but an upward word cannot start on row 0.
  SetWords({"ABC"}, 4);
  model::PreparePuzzle(model::state());
  EXPECT_EQ(BoardScan("ABC"), (ScanEnd{true, 0, 0, 5, 1}));
}

}  // namespace
