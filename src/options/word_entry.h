// Adding a word to the open list and deleting one from it (menu keys 1 and 2).
#pragma once

namespace options {

// Asks for a word and adds it, refusing a full list, a list at the letter limit, a
// word shorter than three letters and a duplicate.
void AddWord();
// Asks for a word and deletes it from the list and, where it is, from the puzzle
// words; the last entry of a list moves into the freed place.
void DeleteWord();

}  // namespace options
