// Shared set-up of the generation tests: a puzzle word list in the program state and
// a search of the grid for where a word lies.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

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

// Every placement of word in the puzzle grid.
std::vector<Placement> FindWord(const std::string& word);

// The grid's rows as texts of its codes, top row first.
std::vector<std::string> GridRows();

// Sets the grid's rows from texts ('.' is an empty cell).
void SetGridRows(const std::vector<std::string>& rows);

}  // namespace generate_test
