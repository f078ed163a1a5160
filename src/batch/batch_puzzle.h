// One batch puzzle: the word file loaded as LOAD loads it, the list's bounds for the
// side and the selection, a puzzle built from a seed by the interactive program's
// own selection, placement and completion on a backend without a terminal, and its
// answer key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/command_line.h"
#include "files/word_file.h"

namespace batch {

// The title name of a word file: its base name's listing field when the load menu
// could list it ("ANIMALS "), else the base name upper-cased and padded to 8.
std::string TitleName(const std::string& path);

// Loads the word file at path into the program state from its start values, as LOAD
// and the options menu leave it: the list sorted, the size figures computed,
// file_name set to the title name. Returns what the list left out. A file that
// cannot be read raises FatalError.
files::SkippedItems LoadPuzzleList(const std::string& path);

// "" when the options fit the loaded list, else the usage error: a side below the
// list's smallest side, or a selection of more words than the list holds.
std::string CheckListBounds(const BatchOptions& options);

// Builds the puzzle of seed from the loaded list into the program state: the
// selection, the side, the placement and the grid completion. False when the words
// could not all be placed within options.timeout seconds. Installs its own backend
// for the run and leaves none installed.
bool BuildBatchPuzzle(const BatchOptions& options, std::uint32_t seed);

// Seconds on a steady clock, from any start.
using BatchClock = double (*)();
// The clock the time allowed is measured by: the steady clock unless set; nullptr
// puts it back.
void SetBatchClock(BatchClock clock);

// The built puzzle's answer key, without line ends: a spacer line, the "ANSWER KEY"
// line, another spacer, then the grid rows in the puzzle's columns with every filler
// letter shown as ".".
std::vector<std::string> AnswerKeyLines();

}  // namespace batch
