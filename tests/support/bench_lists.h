// The benchmark word lists of bench/lists/: read from their text files, loaded into
// the program's state as the options panel leaves a selection, and written out as
// word files for the real program to open.
#pragma once

#include <string>
#include <vector>

#include "model/directions.h"

namespace testing_support {

// A list file holds one word a line; blanks and carriage returns are dropped.
std::vector<std::string> ReadList(const std::string& path);

struct Workload {
  std::vector<std::string> words;          // the list's words, as its file gives them
  int side = 0;                            // the grid's side
  int directions = model::kAllDirections;  // the direction set of the placement
  int balanced = 0;                        // 0/1: the fair placement
};

// Loads the workload into puzzle_words as the options panel leaves it (sorted,
// counted) from the start values, with its side, direction set and placement.
void LoadWorkload(const Workload& w);

// Writes words as the word file at path.
void WriteListFile(const std::string& path, const std::vector<std::string>& words);

}  // namespace testing_support
