// Shared set-up of the generation tests: a puzzle word list in the program state and
// a search of the grid for where a word lies.
#pragma once

#include <initializer_list>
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

}  // namespace generate_test
