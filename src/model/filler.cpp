// Grid completion.
#include "model/filler.h"

#include <cstdint>

#include "console/numbers.h"

namespace model {

// A filler letter's code is u x 25 + 65 rounded half to even, so A and Z take half a
// step each and the 24 letters between them a whole one.
Letter FillerLetter(console::RandomSource& random) {
  return static_cast<Letter>(console::RoundEven(random.Next() * 25 + 65));
}

void CompleteGrid(Grid& grid, console::RandomSource& random, std::string_view message,
                  FillObserver* observer) {
  size_t spelt = 0;
  for (int r = 0; r < grid.height(); ++r) {
    // Only puzzle cells hold the empty mark.
    std::uint32_t filled = 0;
    for (int c = 0; c < grid.width(); ++c) {
      Letter& cell = grid.at(r, c);
      if (cell != kEmptyLetter) continue;
      filled |= std::uint32_t{1} << c;
      cell = spelt < message.size() ? static_cast<Letter>(message[spelt++]) : FillerLetter(random);
      if (observer) observer->CellFilled(r, c);
    }
    grid.AddFillerRow(r, filled);
  }
}

}  // namespace model
