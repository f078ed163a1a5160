// The selection of a puzzle's words and the order lists are kept in: a random
// subset of the open list, and the sort of a text list.
#pragma once

#include "console/random.h"
#include "model/state.h"
#include "model/words.h"

namespace model {

// Makes puzzle_words count words of word_list drawn at random without repeats, so
// that every subset of that size is equally likely; 1 <= count <= word_count. The
// entries above count are emptied, selection_active set, the size figures computed.
void DrawRandomSelection(ProgramState& s, int count, console::RandomSource& random);

// Sorts entries 1..n ascending in byte order, a shorter text before every longer
// text that begins with it.
void SortWords(TextList& list, int n);

}  // namespace model
