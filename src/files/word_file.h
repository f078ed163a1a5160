// Loading a word file by the name the last dialog took, and the note of what its
// load skipped.
#pragma once

#include <string>

namespace files {

// Loads the word file named by entry_text unless abort_flag is 1. A list that cannot
// be drawn or read under its language is not loaded: load_note says why.
void LoadWordFile();

// The note of the items the last load skipped ("2 items skipped, ...: C4T, 1"), or
// "" when it skipped none; UTF-8.
std::string SkippedNote();

}  // namespace files
