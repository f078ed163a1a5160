// Grid completion: filler letters in every empty puzzle cell, each marked as filler.
#pragma once

#include <string_view>
#include <vector>

#include "console/random.h"
#include "model/grid.h"
#include "model/letters.h"

namespace model {

// Told of each cell the completion fills, in the order filled.
class FillObserver {
 public:
  virtual ~FillObserver() = default;
  virtual void CellFilled(int r, int c) = 0;
};

// The letters a language's filler draws from, each as often as its share says. With
// no letters the filler draws A to Z as it always has.
struct FillerAlphabet {
  std::vector<Letter> letters;  // letter codes, in the profile's order
  std::vector<double> upto;     // cumulative shares, rising to 1; one per letter
};

// The filler alphabet of letters weighted by percent (any positive figures; they are
// scaled to a whole); empty letters give today's A to Z.
FillerAlphabet MakeFillerAlphabet(const std::vector<Letter>& letters,
                                  const std::vector<double>& percent);

// The letter of one uniform draw u (0 <= u < 1) from an alphabet.
Letter DrawLetter(const FillerAlphabet& alphabet, double u);

// A filler letter from the generator: A and Z half as often as the others, or one
// drawn from alphabet by its shares when it has letters.
Letter FillerLetter(console::RandomSource& random, const FillerAlphabet* alphabet = nullptr);

// Fills the empty puzzle cells, row by row from the top left, with random letters (A
// and Z half as often as the others, or drawn from alphabet by its shares) and marks
// them as filler. The first empty cells take message's letter codes in turn (as many
// as there are cells for them) and draw nothing from the generator.
void CompleteGrid(Grid& grid, console::RandomSource& random, std::string_view message = {},
                  FillObserver* observer = nullptr, const FillerAlphabet* alphabet = nullptr);

}  // namespace model
