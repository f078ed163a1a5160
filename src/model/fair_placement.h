// Measures of a fair placement: how a set of placed words shares out over the eight
// directions and over the grid's edges, and every place a word can be read in a grid
// of letters, so that a second reading (filler included) shows.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/word_span.h"

namespace model {

// The four edges of a grid.
enum class Edge { kTop, kRight, kBottom, kLeft };
inline constexpr int kEdgeCount = 4;

// Counts over any number of puzzles' words. A corner cell lies on two edges.
struct PlacementTally {
  int words = 0;                         // words counted
  std::array<int, 9> by_direction{};     // words reading in each code 1..8
  std::array<int, kEdgeCount> starts{};  // words whose first letter lies on each edge
  std::array<int, kEdgeCount> ends{};    // words whose last letter lies on each edge

  // The share of the words reading in code d, 0..1 (0 before any word).
  double Share(int d) const;
  int StartsOn(Edge edge) const { return starts[static_cast<int>(edge)]; }
  int EndsOn(Edge edge) const { return ends[static_cast<int>(edge)]; }
};

// Adds one puzzle's placed words, in a grid of width x height cells, to the tally.
void AddPuzzle(std::span<const WordSpan> words, int width, int height, PlacementTally& tally);

// Whether two spans run along the same cells, in either order.
bool SameCells(const WordSpan& a, const WordSpan& b);

// Every place word can be read in the grid (rows of letters, one byte a cell, the
// same length each), in all eight directions. A reading along the cells of an
// earlier one (a palindrome read backwards) is not a second reading and is left out.
std::vector<WordSpan> Readings(std::span<const std::string> rows, std::string_view word);

}  // namespace model
