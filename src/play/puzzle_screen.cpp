// The puzzle screen. Until it is built, a finished run goes back to the options menu.
#include "play/puzzle_screen.h"

namespace play {

void RunPuzzleScreen() {}

void DrawKeyLegend() {}

}  // namespace play
