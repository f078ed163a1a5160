// Marking with the mouse: a press, a drag and a release on the grid become the
// cursor moves, SPACE and ENTER the play loop would get from the keys, so the
// selection below works as it does for the keys.
#pragma once

#include <string>

#include "terminal/backend.h"

namespace play {

// What a report does: the cursor put on (row, col) first when place is set, then
// each of keys as the play loop takes a key (a cursor key's scan code, SPACE,
// ENTER).
struct GridGesture {
  bool place = false;
  int row = 0;
  int col = 0;
  std::string keys;
};

// The gesture of a mouse report on the puzzle screen, by the selection and the
// button held (which it notes in the play record). A press on a letter with no
// selection open is SPACE there; a later press, and a drag while the button is
// held, steps the cursor cell by cell from the cell added last to a letter on the
// selection's line (nothing for one off it); the release is ENTER, unless the press
// began the selection and the pointer stepped nowhere (a click).
GridGesture GridGestureOf(const terminal::MouseReport& report);

}  // namespace play
