// Grid completion.
#include "model/filler.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "console/numbers.h"

namespace model {

FillerAlphabet MakeFillerAlphabet(const std::vector<Letter>& letters,
                                  const std::vector<double>& percent) {
  FillerAlphabet alphabet{letters, {}};
  const double total = std::accumulate(percent.begin(), percent.end(), 0.0);
  double sum = 0;
  for (double share : percent) alphabet.upto.push_back((sum += share) / total);
  if (!alphabet.upto.empty()) alphabet.upto.back() = 1;
  return alphabet;
}

// The first letter whose cumulative share passes u.
Letter DrawLetter(const FillerAlphabet& alphabet, double u) {
  auto at = std::upper_bound(alphabet.upto.begin(), alphabet.upto.end(), u);
  if (at == alphabet.upto.end()) --at;
  return alphabet.letters[at - alphabet.upto.begin()];
}

// An A to Z filler letter's code is u x 25 + 65 rounded half to even, so A and Z take
// half a step each and the 24 letters between them a whole one.
Letter FillerLetter(console::RandomSource& random, const FillerAlphabet* alphabet) {
  if (alphabet != nullptr && !alphabet->letters.empty()) {
    return DrawLetter(*alphabet, random.Next());
  }
  return static_cast<Letter>(console::RoundEven(random.Next() * 25 + 65));
}

void CompleteGrid(Grid& grid, console::RandomSource& random, std::string_view message,
                  FillObserver* observer, const FillerAlphabet* alphabet) {
  size_t spelt = 0;
  for (int r = 0; r < grid.height(); ++r) {
    // Only puzzle cells hold the empty mark.
    std::uint32_t filled = 0;
    for (int c = 0; c < grid.width(); ++c) {
      Letter& cell = grid.at(r, c);
      if (cell != kEmptyLetter) continue;
      filled |= std::uint32_t{1} << c;
      cell = spelt < message.size() ? static_cast<Letter>(message[spelt++])
                                    : FillerLetter(random, alphabet);
      if (observer) observer->CellFilled(r, c);
    }
    grid.AddFillerRow(r, filled);
  }
}

}  // namespace model
