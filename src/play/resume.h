// The puzzle kept beyond one sitting: the saved game taken from the puzzle on screen
// and put back into it (the one place that reads and writes the puzzle's grid and
// words for a save), the saves made during play, the puzzle resumed from the main
// menu, and the end of a solved puzzle: its best time and its save removed.
#pragma once

#include <string>
#include <vector>

#include "play/saved_game.h"

namespace play {

// The saved game of the puzzle on screen.
SavedGame CaptureGame();
// Puts a saved game's puzzle in place of the current one: its grid and geometry, its
// words, their places and its list's name. Returns the words already found.
std::vector<std::string> RestoreGame(const SavedGame& game);

// Saves the puzzle in play; the first failure says so on row 23 (when shown is set),
// and play goes on.
void AutoSave(bool shown);

// Draws the saved game's grid as a finished build leaves it, its found words greyed,
// and plays it on from where it was left.
void ResumePuzzle(const SavedGame& game);

// What the finale tells of a solved puzzle.
struct FinaleFacts {
  int seconds = 0;  // its play time, s
  int best = -1;    // the best time for its kind before it, s; -1 none
  bool new_best = false;
  bool assisted = false;  // a hint or the answers were shown: no best time is kept
};
// Removes the save and keeps the time when it is a best one.
FinaleFacts FinishGame();

}  // namespace play
