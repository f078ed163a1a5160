// The progress screen of a generation run: the panel with the puzzle's figures, the
// running clock, the word line and the grid as it grows, in letters or, disguised, in
// digits.
#pragma once

namespace generate {

// Clears the screen and draws the panel; leaves the colours at 11 on 0, cursor hidden.
void DrawProgressPanel();

// The clock's second tick: counts on and prints minutes and seconds on row 19.
void ClockTick();

// The word line: hidden_words entry w, padded to 14 characters, and its number.
void ShowWordLine(int w);

// What a grid cell shows: its letter, or with the disguise on its code's last digit.
char CellGlyph(int code);

// Draws grid cell (screen row, column index) in the current colours.
void DrawPlacedCell(int row, int index);

// A dot in white on black at every puzzle cell, column by column.
void DrawEmptyGrid();

}  // namespace generate
