// The generation run: the progress panel, the placement with its clock and user
// break, then grid completion and play.
#pragma once

namespace generate {

// Builds a puzzle from puzzle_words and runs the puzzle screen on it.
void RunGeneration();

}  // namespace generate
