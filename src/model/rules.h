// The rules a puzzle follows: the ways its words may read, whether they may cross and
// whether the placement is the fair one.
#pragma once

#include "model/directions.h"

namespace model {

struct PuzzleRules {
  int directions = kAllDirections;  // a direction set: bit d for each code 1..8 allowed
  int no_crossings = 0;             // 0/1: no cell holds letters of two words
  int balanced = 0;  // 0/1: fair placement (equal directions, every edge, one reading)

  bool operator==(const PuzzleRules&) const = default;
};

}  // namespace model
