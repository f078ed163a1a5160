// Hints: F2 lights the first letter of a word still to find, with a short tone,
// until the next key; each hint is counted.
#pragma once

namespace play {

// The F2 handler: the next word still to find, after the one hinted last, shows its
// first letter blinking.
void ShowHint();
// Puts a lit first letter back as it was.
void ClearHint();

}  // namespace play
