// Shared set-up of the generation tests: a puzzle word list in the program state and
// a search of the grid for where a word lies.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "model/placement.h"
#include "model/state.h"
#include "support/screen_test.h"

namespace generate_test {

// Where a word lies: row and column offsets of its first letter and its code.
struct Placement {
  int r;
  int c;
  int d;
  bool operator==(const Placement&) const = default;
};

// Puts words into puzzle_words (in the order given) with a side of side.
void SetWords(std::initializer_list<const char*> words, int side);

// The placement of the program state's puzzle as the build screen runs it, drawing
// nothing: one pass with the state's budget, or passes that lower it. Each starts new
// counters.
model::PassResult PlaceAllWords();
model::PassResult PlaceWithPasses();
// The counters of the last run.
const model::PlacementCounters& Counters();

// The state's grid completed as a build completes it, message first, with its row texts.
void CompleteGrid(std::string_view message = {});

// Every placement of word in the puzzle grid.
std::vector<Placement> FindWord(const std::string& word);

// The grid's rows as texts of its codes, top row first.
std::vector<std::string> GridRows();

// Sets the grid's rows from texts ('.' is an empty cell).
void SetGridRows(const std::vector<std::string>& rows);

// What a pinned puzzle's line records after what it was built from: the seed, the
// passes and candidates of its placement, and the finished grid's side rows.
struct PinnedBuild {
  std::uint32_t seed = 0;
  long passes = 0;
  long candidates = 0;
  std::vector<std::string> rows;
};

// Reads a PinnedBuild of side rows; false at the end of the file.
bool ReadPinnedBuild(std::istream& in, int side, PinnedBuild& build);

// Builds the loaded workload from the pinned seed as the build screen does, completes
// it and checks the passes and candidates against the pin; the grid's rows.
std::vector<std::string> BuildPinned(const PinnedBuild& pin);

}  // namespace generate_test
