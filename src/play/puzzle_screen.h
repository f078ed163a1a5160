// The puzzle screen and its play loop: the summary line, the list of words to find,
// the key legend, the cursor over the grid and the quit prompt.
#pragma once

#include <string>
#include <vector>

#include "model/state.h"

namespace play {

// Solves the completed grid on screen; returns when the user quits or has found
// every word.
void RunPuzzleScreen();
// How far a puzzle had come when it was left: what a resumed one starts from.
struct GameSoFar {
  int seconds = 0;                 // play time, s
  int hints = 0;                   // hints shown
  bool cheated = false;            // the answers were shown
  model::PuzzleRules rules;        // the rules it was built with
  std::vector<std::string> found;  // the words found
};
// The puzzle screen over the grid on screen, from so_far on.
void PlayPuzzleFrom(const GameSoFar& so_far);
// Row 23's key legend; arms the five function-key traps.
void DrawKeyLegend();
// Switches the five function-key traps off, dropping a pending press.
void DisarmPuzzleTraps();
// Row 1: the puzzle's name, its number of words and the words found so far.
void DrawSummaryLine();
// Copies the sorted puzzle words into words_to_find and draws the list.
void SetUpFindList();

// Where list entry k (1-based) stands: the list slot walk runs down each of the
// columns 43, 56 and 69 from the first list row to row 21.
struct ListSlot {
  int row;
  int col;
};
ListSlot ListSlotOf(int k);
// How many entries the slot walk visits for the current number of words.
int ListSlotCount();

// Moves the play cursor for the one-character key c when the move stays on the
// grid: P H M K down, up, right, left; G I O Q the diagonals.
void MoveCursor(char c);

}  // namespace play
