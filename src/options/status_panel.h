// The options screen's status panel: headings, the counts and the 60 word slots.
#pragma once

namespace options {

// Clears the screen and draws the whole panel: values, word slots and headings.
void DrawFullPanel();
// Recomputes letter_limit, sorts both lists and redraws the values, the Add item and
// the word slots.
void RefreshPanel();

}  // namespace options
