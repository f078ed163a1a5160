// One batch puzzle: the word file loaded as LOAD loads it, the list's bounds for the
// side and the selection, a puzzle built from a seed by the interactive program's
// own selection and the model's placement and completion, and its answer key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_options.h"
#include "model/clue_list.h"
#include "model/state.h"
#include "model/word_file.h"

namespace batch {

// The title name of a word file: its base name's listing field when the load menu
// could list it ("ANIMALS "), else the base name upper-cased and padded to 8.
std::string TitleName(const std::string& path);

// What a batch run's list holds besides its words: whether it is a clue list, and
// its clues and the lines whose word has none.
struct ListClues {
  bool clue_list = false;  // lines of WORD<TAB>clue or WORD: clue
  model::ClueList list;    // the clues, when it is one
};

// Loads the word file at path into the program state from its start values, as LOAD
// and the options menu leave it: the list sorted, the size figures computed,
// file_name set to the title name. A clue list (any file not named as a word
// file) gives the words that have a clue, and
// its clues go to clues when it is given. Returns what the list left out. A file
// that cannot be read raises FatalError.
model::SkippedItems LoadPuzzleList(const std::string& path, ListClues* clues = nullptr);

// "" when the options fit the loaded list, else the usage error: a side below the
// list's smallest side (a square's: another outline's fit is the build's to check),
// or a selection of more words than the list holds.
std::string CheckListBounds(const BatchOptions& options);

// How a batch puzzle's build ended.
enum class BuildResult {
  kBuilt,
  kOutOfTime,  // the words could not all be placed within the time allowed
  kNoRoom,     // the words leave fewer free cells than the message has letters
  kUnfit,      // the grid can never take the words: too small an outline, or too few
               // cells for letters without crossings
};

// The letter codes a message spells under the list's profile (the generic one for an
// A to Z list), upper-cased and folded, without its blanks and marks; one byte a letter.
std::string MessageLetters(std::string_view message);

// Builds the puzzle of seed into s, a record holding the loaded list (the program
// state unless given another), with a generator of its own seeded by seed: the
// selection, the side, the placement under the record's rules and the grid completion,
// whose first filler cells spell the message. A message with no room tries a few more
// placements first. Touches nothing but s, so records of their own build side by side.
BuildResult BuildBatchPuzzle(const BatchOptions& options, std::uint32_t seed,
                             model::ProgramState& s = model::state());

// Why the puzzle the state was set up for is kUnfit: the cells the grid has and the
// letters or the word it would need; "" when it is not.
std::string UnfitReason(const model::ProgramState& s);

// The same for the puzzle of seed from the list loaded in the program state, set up on
// a copy as its build sets it up.
std::string UnfitReasonFor(const BatchOptions& options, std::uint32_t seed);

// Seconds on a steady clock, from any start.
using BatchClock = double (*)();
// The clock the time allowed is measured by: the steady clock unless set; nullptr
// puts it back.
void SetBatchClock(BatchClock clock);

}  // namespace batch
