// Direction sets: the ways a word may read from its first letter to its last, named
// by the compass (E left to right, S top to bottom, ...), as the command line gives
// them, as the levels choose them, and in words for a sentence about a puzzle.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace model {

// The eight direction codes 1..8 with their row and column steps (code 0 stays put):
// the one step table of the program.
struct Direction {
  int row_step;
  int col_step;
};
inline constexpr Direction kDirections[9] = {
    {0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1},
};

// A direction set holds bit d for each direction code d (1..8) a word may read in.
constexpr int kAllDirections = 0x1FE;

// The bit of direction code d in a set.
constexpr int DirectionBit(int d) { return 1 << d; }

// The set of a level: 1 across and down, 2 those and the two rightward diagonals,
// 3 every direction. 0 for any other level.
int LevelDirections(int level);

// The set a comma-separated list of compass names gives (E, W, S, N, SE, NE, SW, NW,
// in either case); "" when the list is good, else what is wrong with it.
std::string ParseDirections(std::string_view list, int& set);

// The codes of a set in ascending order; returns how many there are.
int DirectionCodes(int set, std::array<int, 8>& codes);

// How the words of a set run, to end a sentence such as "They run across and down.":
// "across and down", and for every direction "across, down and diagonally, forwards
// and backwards".
std::string DirectionPhrase(int set);

}  // namespace model
