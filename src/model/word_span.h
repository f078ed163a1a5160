// Where a word's letters lie: its first cell, the direction code it reads in and its
// length, and the cells that follow from them by the step table.
#pragma once

#include "model/directions.h"

namespace model {

// The cells of one word in a grid: row and column from the top left, 0-based.
struct WordSpan {
  int row = 0;        // row of the first letter
  int col = 0;        // column of the first letter
  int direction = 0;  // 1..8
  int length = 0;     // letters, at least 1
};

// A grid cell by row and column.
struct Cell {
  int row = 0;  // 0-based
  int col = 0;  // 0-based
  bool operator==(const Cell&) const = default;
};

// The cell of letter k (0..length-1) of the word.
constexpr Cell CellOf(const WordSpan& span, int k) {
  const Direction& step = kDirections[span.direction];
  return {span.row + k * step.row_step, span.col + k * step.col_step};
}

// The cell of the word's last letter.
constexpr Cell LastCell(const WordSpan& span) { return CellOf(span, span.length - 1); }

}  // namespace model
