// Direction sets: the compass names and levels that make them, the codes they hold,
// the words that describe them, and the start values that carry the command line's.
#include "model/directions.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/state.h"

namespace {

using model::DirectionBit;

// The set of the codes given.
int Set(std::initializer_list<int> codes) {
  int set = 0;
  for (int d : codes) set |= DirectionBit(d);
  return set;
}

TEST(Directions, CompassNamesInEitherCaseMakeTheirCodes) {
  struct Case {
    const char* list;
    int set;
  };
  for (Case c : {Case{"E", Set({7})}, Case{"W", Set({2})}, Case{"S", Set({5})}, Case{"N", Set({4})},
                 Case{"SE", Set({8})}, Case{"NE", Set({6})}, Case{"SW", Set({3})},
                 Case{"NW", Set({1})}, Case{"e,s", Set({5, 7})}, Case{"Se, nE ,E", Set({6, 7, 8})},
                 Case{"E,E", Set({7})}, Case{"N,S,E,W,NE,NW,SE,SW", model::kAllDirections}}) {
    int set = -1;
    EXPECT_EQ(model::ParseDirections(c.list, set), "") << c.list;
    EXPECT_EQ(set, c.set) << c.list;
  }
}

TEST(Directions, BadListsSayWhatIsWrong) {
  struct Case {
    const char* list;
    const char* error;
  };
  for (Case c : {Case{"", "no direction given"}, Case{" ", "no direction given"},
                 Case{"E,Q", "unknown direction 'Q'"}, Case{"ES", "unknown direction 'ES'"},
                 Case{"E;S", "unknown direction 'E;S'"},
                 Case{"E,,S", "a direction is missing before or after a comma"},
                 Case{"E,", "a direction is missing before or after a comma"},
                 Case{",S", "a direction is missing before or after a comma"}}) {
    int set = 0;
    EXPECT_EQ(model::ParseDirections(c.list, set), c.error) << c.list;
  }
}

TEST(Directions, LevelsAndTheCodesOfASet) {
  EXPECT_EQ(model::LevelDirections(1), Set({5, 7}));
  EXPECT_EQ(model::LevelDirections(2), Set({5, 6, 7, 8}));
  EXPECT_EQ(model::LevelDirections(3), model::kAllDirections);
  EXPECT_EQ(model::LevelDirections(4), 0);

  std::array<int, 8> codes{};
  ASSERT_EQ(model::DirectionCodes(model::kAllDirections, codes), 8);
  EXPECT_EQ(codes, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_EQ(model::DirectionCodes(Set({8, 2, 5}), codes), 3);
  EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 3), (std::vector<int>{2, 5, 8}));
}

TEST(Directions, PhrasesForASentence) {
  struct Case {
    int set;
    const char* phrase;
  };
  for (Case c : {Case{model::kAllDirections, "across, down and diagonally, forwards and backwards"},
                 Case{model::LevelDirections(1), "across and down"},
                 Case{model::LevelDirections(2), "across, down and diagonally to the right"},
                 Case{Set({7}), "across"}, Case{Set({2, 4}), "backwards and up"},
                 Case{Set({1, 3}), "diagonally to the left"}, Case{Set({3, 8}), "diagonally down"},
                 Case{Set({5, 1, 3, 6, 8}), "down and diagonally"},
                 Case{Set({7, 8}), "across and diagonally down to the right"},
                 Case{Set({4, 1, 3, 6}),
                      "up, diagonally up to the right, diagonally down to the left and diagonally "
                      "up to the left"}}) {
    EXPECT_EQ(model::DirectionPhrase(c.set), c.phrase);
  }
}

TEST(Directions, StartValuesCarryTheCommandLinesRules) {
  model::SetStartValues();
  EXPECT_EQ(model::state().rules.directions, model::kAllDirections);
  EXPECT_EQ(model::state().rules.no_crossings, 0);
  model::SetStartRules({model::LevelDirections(1), 1});
  model::state().rules = {};
  model::SetStartValues();
  EXPECT_EQ(model::state().rules.directions, model::LevelDirections(1));
  EXPECT_EQ(model::state().rules.no_crossings, 1);
  model::SetStartRules({});
  model::SetStartValues();
  EXPECT_EQ(model::state().rules.directions, model::kAllDirections);
}

}  // namespace
