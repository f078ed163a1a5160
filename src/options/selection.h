// The disguise option (menu key 4) and the random selection of words (menu key 6).
#pragma once

namespace options {

// Asks Y or N: whether the run hides the grid behind digits; ESC counts as N.
void DisguiseDialog();
// Asks how many words to select; all of them, in list order, on ESC, an empty entry
// or the full count, otherwise a random subset.
void SelectWords();
// Makes puzzle_words count words of word_list drawn at random without repeats, so
// that every subset of that size is equally likely; 1 <= count <= word_count.
void DrawRandomSelection(int count);

}  // namespace options
