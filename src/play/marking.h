// Marking a word on the grid and matching it against the words still to find.
#pragma once

#include <string>

namespace play {

// Counts word as found: the summary line, the word greyed in the list and emptied
// there, so it can never match again.
void CrossOffWord(const std::string& word);
// Whether word is still listed to be found.
bool StillToFind(const std::string& word);

// Adds the cell under the cursor to the selection when it continues the line;
// answers a refused cell with its tone.
void ExtendSelection();
// Compares the selected letters, forwards then backwards, with the words to find,
// counts and greys a match, and puts the cells back.
void EvaluateSelection();
// The result tones, then every selected cell in its colour after the evaluation.
void RestoreSelectionCells();

}  // namespace play
