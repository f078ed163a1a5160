// The best times: the shortest time in which each kind of puzzle (its list, size and
// rules) was solved without help, and their small text table. Pure: no disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/state.h"

namespace play {

// What a best time is kept for.
struct PuzzleKind {
  std::string list_name;     // the list's name, as saved games hold it
  int width = 0;             // grid columns, 3..21
  int height = 0;            // grid rows, 3..21
  model::PuzzleRules rules;  // directions and crossings
  bool operator==(const PuzzleKind&) const = default;
};

struct BestTime {
  PuzzleKind kind;
  int seconds = 0;  // the best time, s
};

using BestTimes = std::vector<BestTime>;

// The table's text: a version line, then one line per kind.
std::string FormatBestTimes(const BestTimes& table);
// The table a text holds. Another version's text gives an empty table; a damaged
// line is passed over, the others kept.
BestTimes ParseBestTimes(std::string_view text);

// The best time for kind, -1 when none is kept.
int BestSeconds(const BestTimes& table, const PuzzleKind& kind);
// Keeps seconds for kind when there was none or it is shorter; true when it is kept.
bool RecordTime(BestTimes& table, const PuzzleKind& kind, int seconds);

// A time as m:ss.
std::string MinutesAndSeconds(int seconds);

}  // namespace play
