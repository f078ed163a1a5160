// The generation run: the progress panel, the placement with its clock and user
// break, then grid completion and play.
#pragma once

namespace generate {

// Builds a puzzle from puzzle_words and runs the puzzle screen on it.
void RunGeneration();

// The run up to the hand-over to play: true with the grid complete and announced,
// false after a user break.
bool BuildPuzzle();

}  // namespace generate
