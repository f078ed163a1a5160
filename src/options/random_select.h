// The selection of words for the next puzzle (menu key 6): all of them, or a random
// subset of a number the user gives.
#pragma once

namespace options {

// Asks how many words to select; all of them, in list order, on ESC, an empty entry
// or the full count, otherwise a random subset.
void SelectWords();

}  // namespace options
