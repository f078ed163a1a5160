// Saving the puzzle as a text file for a word processor: the F5 handler of the
// puzzle screen, drawn on page 1 so that the puzzle on page 0 stays as it is.
#pragma once

namespace play {

// Asks for a name, asks before an existing text file is replaced, writes NAME.TXT
// and waits for SPACE on the success page; returns to the play loop.
void SavePuzzleText();

}  // namespace play
