// Breaking second readings: the grid's rows as text, every reading of each hidden
// word, and the filler letters of a reading that is not the word's own drawn again.
#include "model/fair_fill.h"

#include <string>
#include <vector>

#include "model/fair_placement.h"
#include "model/word_span.h"

namespace model {
namespace {

// Rounds of redrawing before a build gives up on a grid.
constexpr int kRedrawRounds = 400;

// The grid's rows, one byte a cell.
std::vector<std::string> RowsOf(const Grid& grid) {
  std::vector<std::string> rows(grid.height(), std::string(grid.width(), ' '));
  for (int r = 0; r < grid.height(); ++r) {
    for (int c = 0; c < grid.width(); ++c) rows[r][c] = static_cast<char>(grid.at(r, c));
  }
  return rows;
}

// Which filler cells may be redrawn: all but the first message_cells, row by row.
std::vector<std::vector<bool>> FreeFiller(const Grid& grid, int message_cells) {
  std::vector<std::vector<bool>> free(grid.height(), std::vector<bool>(grid.width(), false));
  int kept = 0;
  for (int r = 0; r < grid.height(); ++r) {
    for (int c = 0; c < grid.width(); ++c) {
      if (!grid.IsFiller(r, c)) continue;
      free[r][c] = kept >= message_cells;
      ++kept;
    }
  }
  return free;
}

}  // namespace

bool BreakSecondReadings(Grid& grid, const HiddenWords& words, console::RandomSource& random,
                         int message_cells, FillObserver* observer,
                         const FillerAlphabet* alphabet) {
  std::vector<std::string> rows = RowsOf(grid);
  const std::vector<std::vector<bool>> free = FreeFiller(grid, message_cells);
  for (int round = 0; round < kRedrawRounds; ++round) {
    bool redrawn = false;
    for (int w = 1; w <= words.count; ++w) {
      const std::string& word = words.words[w];
      const WordPlace& place = grid.place(w);
      const WordSpan own{place.row, place.col, place.direction, static_cast<int>(word.size())};
      for (const WordSpan& reading : Readings(rows, word)) {
        if (SameCells(reading, own)) continue;
        bool any = false;
        for (int k = 0; k < reading.length; ++k) {
          const Cell cell = CellOf(reading, k);
          if (!free[cell.row][cell.col]) continue;
          any = true;
          grid.at(cell.row, cell.col) = FillerLetter(random, alphabet);
          rows[cell.row][cell.col] = static_cast<char>(grid.at(cell.row, cell.col));
          if (observer) observer->CellFilled(cell.row, cell.col);
        }
        if (!any) return false;
        redrawn = true;
      }
    }
    if (!redrawn) return true;
  }
  return false;
}

}  // namespace model
