// The fair placement's last step on a complete grid: no hidden word may be read a
// second time anywhere, so a second reading that runs over filler letters has them
// drawn again.
#pragma once

#include "console/random.h"
#include "model/filler.h"
#include "model/grid.h"
#include "model/words.h"

namespace model {

// Placements a fair build tries before it keeps a grid whose second readings lie on
// the words' own letters alone (a word inside another word of the list).
constexpr int kFairPlacementTries = 10;

// Redraws filler letters until no hidden word reads anywhere but along its own place;
// the first message_cells filler cells, row by row, keep the message's letters. Each
// redrawn cell goes to observer when there is one. False when a second reading holds
// no filler letter that may be redrawn, or a few hundred rounds still leave one.
bool BreakSecondReadings(Grid& grid, const HiddenWords& words, console::RandomSource& random,
                         int message_cells, FillObserver* observer = nullptr,
                         const FillerAlphabet* alphabet = nullptr);

}  // namespace model
