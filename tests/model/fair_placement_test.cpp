// The fair-placement measures: direction shares and the edges words start and end on,
// and every reading of a word in a grid of letters.
#include "model/fair_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using model::Edge;
using model::WordSpan;

TEST(FairPlacement, TalliesDirectionsAndTheEdgesWordsStartAndEndOn) {
  // A 5 x 4 grid (5 wide, 4 high).
  const std::vector<WordSpan> first = {
      {0, 0, 7, 5},  // E along the top row, corner to corner
      {3, 4, 2, 3},  // W from the bottom right corner
      {1, 2, 5, 3},  // S from row 1 to the bottom row
  };
  const std::vector<WordSpan> second = {
      {3, 0, 6, 4},  // NE from the bottom left corner to the top row
      {1, 1, 7, 3},  // E inside
  };
  model::PlacementTally tally;
  model::AddPuzzle(first, 5, 4, tally);
  model::AddPuzzle(second, 5, 4, tally);
  EXPECT_EQ(tally.words, 5);
  EXPECT_EQ(tally.by_direction, (std::array<int, 9>{0, 0, 1, 0, 0, 1, 1, 2, 0}));
  EXPECT_DOUBLE_EQ(tally.Share(7), 0.4);
  EXPECT_DOUBLE_EQ(tally.Share(8), 0.0);
  EXPECT_EQ(tally.StartsOn(Edge::kTop), 1);
  EXPECT_EQ(tally.StartsOn(Edge::kRight), 1);
  EXPECT_EQ(tally.StartsOn(Edge::kBottom), 2);
  EXPECT_EQ(tally.StartsOn(Edge::kLeft), 2);
  EXPECT_EQ(tally.EndsOn(Edge::kTop), 2);
  EXPECT_EQ(tally.EndsOn(Edge::kRight), 1);
  EXPECT_EQ(tally.EndsOn(Edge::kBottom), 2);
  EXPECT_EQ(tally.EndsOn(Edge::kLeft), 0);
  EXPECT_DOUBLE_EQ(model::PlacementTally{}.Share(7), 0.0);
}

TEST(FairPlacement, ReadingsFindEveryPlaceAWordReads) {
  struct Case {
    const char* word;
    std::vector<std::string> rows;
    std::vector<WordSpan> readings;
  };
  const Case cases[] = {
      {"CAT", {"CATX", "XXXX", "XXXX"}, {{0, 0, 7, 3}}},
      {"CAT", {"TACX", "XXXX", "XXXX"}, {{0, 2, 2, 3}}},
      {"CAT", {"XXXT", "XXAX", "XCXX"}, {{2, 1, 6, 3}}},
      // Once hidden down, once more by filler letters reading up.
      {"CAT", {"CXT", "AXA", "TXC"}, {{0, 0, 5, 3}, {2, 2, 4, 3}}},
      // All eight ways out of one middle letter.
      {"OX",
       {"XXX", "XOX", "XXX"},
       {{1, 1, 1, 2},
        {1, 1, 2, 2},
        {1, 1, 3, 2},
        {1, 1, 4, 2},
        {1, 1, 5, 2},
        {1, 1, 6, 2},
        {1, 1, 7, 2},
        {1, 1, 8, 2}}},
      // A palindrome backwards along its own cells is the same reading.
      {"LEVEL", {"LEVEL", "XXXXX"}, {{0, 0, 7, 5}}},
      {"ABA", {"ABABA"}, {{0, 0, 7, 3}, {0, 2, 7, 3}}},
      // Cut by an edge, or not there at all.
      {"CAT", {"XXCA", "TXXX"}, {}},
      {"CAT", {"XCX", "XAX"}, {}},
      {"DOG", {"CAT", "CAT", "CAT"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::vector<WordSpan> found = model::Readings(c.rows, c.word);
    ASSERT_EQ(found.size(), c.readings.size());
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].row, c.readings[i].row) << i;
      EXPECT_EQ(found[i].col, c.readings[i].col) << i;
      EXPECT_EQ(found[i].direction, c.readings[i].direction) << i;
      EXPECT_EQ(found[i].length, c.readings[i].length) << i;
    }
  }
}

}  // namespace
