// A puzzle kept for its answer key page, in about a third of the bytes of the puzzle
// as a value: the PDF's key pages follow every puzzle page, so a class set of 10000
// keeps 10000 of them.
#pragma once

#include <string>

#include "model/puzzle.h"
#include "model/state.h"

namespace batch {

// One string: the grid's width, height, hidden and listed word counts (a byte each),
// its cells row by row, each row's puzzle and filler masks (4 bytes each), each hidden
// word's row, column, code and length (a byte each), then the words, each ended by a
// line feed. The list's name, the rules and the letter case are the run's, given back
// on unpacking from the run's record.
class KeptPuzzle {
 public:
  explicit KeptPuzzle(const model::Puzzle& puzzle);
  // The puzzle again; its grid's word places past the hidden words are unset.
  model::Puzzle Unpacked(const model::ProgramState& run) const;

 private:
  std::string bytes_;  // the packed puzzle
};

}  // namespace batch
