// The rules a puzzle follows: the ways its words may read and whether they may cross.
#pragma once

#include "model/directions.h"

namespace model {

struct PuzzleRules {
  int directions = kAllDirections;  // a direction set: bit d for each code 1..8 allowed
  int no_crossings = 0;             // 0/1: no cell holds letters of two words
  bool operator==(const PuzzleRules&) const = default;
};

}  // namespace model
