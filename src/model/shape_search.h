// The search that places a dense list in a grid with holes once the passes keep
// failing: it keeps a failed pass's first words and places the others by a
// depth-first search, the word with the fewest places that fit first, its places best
// first (a random one among equals), a forward check that every word left still has
// a place, and a new start after a bounded number of dead ends. It keeps the
// direction set, the crossings rule and the bounds of the random candidates; the fair
// placement stays on the passes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "console/random.h"
#include "model/board_scan.h"
#include "model/grid.h"
#include "model/rules.h"
#include "model/words.h"

namespace model {

class PlacementObserver;
struct PlacementCounters;
enum class PassResult;

// One search over a grid's puzzle cells, from the word places a pass left. It reports
// to the observer as one pass whose first word's search takes the whole search, then
// every word in order with its cells.
class ShapeSearch {
 public:
  ShapeSearch(Grid& grid, const HiddenWords& words, const PuzzleRules& rules,
              console::RandomSource& random, PlacementObserver& observer,
              PlacementCounters& counters);

  // Searches on an emptied grid holding words 1 to kept at their places, starting
  // again up to restarts times (at least 1), until every word is placed (kPlaced),
  // the observer breaks (kBreak) or the last start meets too many dead ends (kFailed).
  PassResult Run(int kept, int restarts);

 private:
  // Per start row and code 1..8, a mask of start columns.
  using Places = WholeLines;
  // One word placed by the search: where, the places of it not tried yet, and the
  // cells it wrote (those it crossed held its letter already).
  struct Level {
    int word = 0;                                         // 1..count
    int r = 0;                                            // start row of the place tried
    int c = 0;                                            // start column of the place tried
    int d = 0;                                            // code of the place tried, 1..8
    int left = 0;                                         // places in untried
    Places untried{};                                     // places not tried yet
    std::array<std::uint32_t, Grid::kMaxSide> written{};  // cells it wrote, per row
  };

  void Restart();
  int PlacesOf(int w, const Places& allowed, Places& places);
  // The places of word w found at depth (0..count-1).
  Places& FoundAt(int depth, int w) {
    return found_[static_cast<std::size_t>(depth * (words_.count + 1) + w)];
  }
  bool Descend();
  bool TryNext(Level& level);
  void Write(Level& level);
  void Undo(const Level& level);
  void Report();

  Grid& grid_;
  const HiddenWords& words_;
  const PuzzleRules rules_;
  console::RandomSource& random_;
  PlacementObserver& observer_;
  PlacementCounters& counters_;
  CellBoards boards_;  // the grid of the search, kept in step
  using Degrees = std::array<std::array<int, Grid::kMaxSide>, Grid::kMaxSide>;
  std::array<Degrees, kLongestWord + 1> degree_{};  // by length: places through each cell
  std::array<Places, kLongestWord + 1> allowed_{};  // by length: starts within bounds and cells
  std::vector<Level> levels_;                       // the words placed, in search order
  std::array<bool, kListSize> placed_{};            // by word: placed on the way down
  std::vector<Places> found_;  // per depth and word 0..count: its places found there
  int depth_ = 0;              // words placed: levels_ 0..depth_-1
  int kept_ = 0;               // words 1..kept_ stay where the pass put them
  int dead_ends_ = 0;          // dead ends since the last restart
};

}  // namespace model
