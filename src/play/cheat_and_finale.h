// The cheat display on F8 and the completion display after the last word.
#pragma once

#include "play/resume.h"

namespace play {

// Marks every filler cell with an asterisk until a key is pressed, then repaints
// the grid's filler letters and the key legend. The puzzle counts as helped.
void ShowCheat();
// The fanfare, the time and the best time, then the letter rain over the grid with
// "WELL DONE" until a key.
void ShowWellDone(const FinaleFacts& facts);

}  // namespace play
