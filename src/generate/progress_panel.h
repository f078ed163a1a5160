// The progress screen of a generation run: the panel with the puzzle's figures, the
// running clock, the word line and the grid as it grows, in letters or, disguised, in
// digits, and the finished puzzle's signal and announcement.
#pragma once

#include "model/filler.h"
#include "model/placement.h"

namespace generate {

// Clears the screen and draws the panel; leaves the colours at 11 on 0, cursor hidden.
void DrawProgressPanel();

// The build's key poll: true when ESC is pending; another key is read and thrown away.
bool EscPending();

// The clock's second tick: counts on and prints minutes and seconds on row 19.
void ClockTick();

// The word line: hidden word w, padded to 14 characters, and its number.
void ShowWordLine(int w);

// What a grid cell shows: its letter, or with the disguise on its code's last digit.
char CellGlyph(int code);

// Draws grid cell (screen row, column index) in the current colours.
void DrawPlacedCell(int row, int index);

// A dot in white on black at every puzzle cell, column by column.
void DrawEmptyGrid();

// The build screen's view of a placement run and of the completion: the empty grid of
// each pass, the word line, each placed cell in green, the clock on while a word is
// sought, ESC, and each filler cell.
class BuildView : public model::PlacementObserver, public model::FillObserver {
 public:
  void PassBegun() override;
  void WordBegun(int w) override;
  void WordEnded(bool placed) override;
  void CellPlaced(int r, int c) override;
  bool BreakRequested() override;
  void CellFilled(int r, int c) override;
};

// The rising signal of a finished puzzle.
void CompletionSignal();

// " Quillorama puzzle sorted ok. " and its pause; a disguised grid then shows its
// letters.
void AnnounceFinished();

}  // namespace generate
