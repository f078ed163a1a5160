// The selection of words for the next puzzle (menu key 6): all of them, or a random
// subset of a number the user gives.
#pragma once

namespace options {

// Asks how many words to select; all of them, in list order, on ESC, an empty entry
// or the full count, otherwise a random subset.
void SelectWords();
// Makes puzzle_words count words of word_list drawn at random without repeats, so
// that every subset of that size is equally likely; 1 <= count <= word_count.
void DrawRandomSelection(int count);

}  // namespace options
