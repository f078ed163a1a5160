// The cheat display on F8 and the completion display after the last word.
#pragma once

namespace play {

// Marks every filler cell with an asterisk until a key is pressed, then repaints
// the grid's filler letters and the key legend.
void ShowCheat();
// The fanfare, then the letter rain over the grid with "WELL DONE" until a key.
void ShowWellDone();

}  // namespace play
