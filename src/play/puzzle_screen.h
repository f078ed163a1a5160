// The puzzle screen and its play loop.
#pragma once

namespace play {

// Solves the completed grid on screen; returns when the user quits or has found
// every word.
void RunPuzzleScreen();
// Row 23's key legend; arms the four function-key traps.
void DrawKeyLegend();

}  // namespace play
