// Printing the puzzle: the F4 handler of the puzzle screen.
#pragma once

#include <string>

namespace play {

// Asks the user to get the printer ready and prints one copy of the puzzle for each
// ENTER; ESC, or ESC at the switched-off printer message, returns to the play loop
// with the key legend redrawn.
void PrintPuzzle();

}  // namespace play
