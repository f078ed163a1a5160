// The saved game's text form and the best-times table: what is written reads back
// the same, and a save cut short or altered is refused whole; a damaged table keeps
// its good lines.
#include "play/saved_game.h"

#include <gtest/gtest.h>

#include <string>

#include "play/best_times.h"

namespace {

using play::SavedGame;

// A 4x4 grid with CAT across its top row, read from its first cell, and TO down
// from its T, found; its last cell outside the puzzle.
SavedGame Sample() {
  SavedGame g;
  g.list_name = "NEW FILE";
  g.width = 4;
  g.height = 4;
  g.rows = {"CATQ", "XOYZ", "ABCD", "EFG-"};
  g.marks = {"wwwf", "fwff", "ffff", "fffx"};
  g.words = {{"CAT", 0, 0, 7, false}, {"TO", 0, 2, 3, true}};
  g.rules = {0x1FE & ~(1 << 2), 1};
  g.seconds = 125;
  g.hints = 2;
  g.cheated = true;
  return g;
}

TEST(SavedGame, RoundTrips) {
  SavedGame g = Sample();
  std::string text = play::FormatSavedGame(g);
  EXPECT_EQ(text.rfind("quillorama saved game 1\n", 0), 0u);
  std::optional<SavedGame> back = play::ParseSavedGame(text);
  ASSERT_TRUE(back.has_value()) << text;
  EXPECT_EQ(*back, g);
}

TEST(SavedGame, EveryCutIsRefused) {
  std::string text = play::FormatSavedGame(Sample());
  for (size_t len = 0; len < text.size(); ++len) {
    EXPECT_FALSE(play::ParseSavedGame(text.substr(0, len)).has_value()) << len;
  }
}

TEST(SavedGame, AlteredFieldsAreRefused) {
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {
      {"saved game 1", "saved game 2"},          // another version
      {"list NEW FILE", "list TOO LONGER"},      // a name longer than 8
      {"grid 4 4", "grid 4 3"},                  // fewer rows than written, not square
      {"grid 4 4", "grid 22 22"},                // wider than any grid
      {"rules 506 1", "rules 0 1"},              // no direction
      {"rules 506 1", "rules 506 2"},            // crossings not 0/1
      {"time 125", "time -1"},                   // negative time
      {"hints 2", "hints x"},                    // not a number
      {"cheated 1", "cheated 1 1"},              // something after the number
      {"row CATQ wwwf", "row CAT wwwf"},         // a short row
      {"row CATQ wwwf", "row CATQ wwwz"},        // an unknown cell mark
      {"row CATQ wwwf", "row CAtQ wwwf"},        // not a capital
      {"row EFG- fffx", "row EFGH fffx"},        // a letter outside the puzzle
      {"row EFG- fffx", "row EFG- ffff"},        // no letter in a puzzle cell
      {"row XOYZ fwff", "row XQYZ fwff"},        // TO no longer on the grid
      {"row CATQ wwwf", "row CATQ wwff"},        // a word letter marked filler
      {"word 0 0 7 0 CAT", "word 0 2 7 0 CAT"},  // CAT runs off the grid
      {"word 0 0 7 0 CAT", "word 0 0 9 0 CAT"},  // no such direction
      {"word 0 0 7 0 CAT", "word 0 0 7 2 CAT"},  // found not 0/1
      {"words 2", "words 3"},                    // a word missing
      {"end\n", "end\nmore\n"},                  // lines after the end
  };
  std::string text = play::FormatSavedGame(Sample());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string altered = text;
    size_t at = altered.find(c.from);
    ASSERT_NE(at, std::string::npos);
    altered.replace(at, std::string(c.from).size(), c.to);
    EXPECT_FALSE(play::ParseSavedGame(altered).has_value()) << altered;
  }
}

play::PuzzleKind Kind(const char* name, int side) { return {name, side, side, {}}; }

TEST(BestTimes, KeepsTheShortestTimeOfEachKind) {
  play::BestTimes table;
  EXPECT_TRUE(play::RecordTime(table, Kind("ANIMALS ", 13), 90));
  EXPECT_FALSE(play::RecordTime(table, Kind("ANIMALS ", 13), 95));
  EXPECT_FALSE(play::RecordTime(table, Kind("ANIMALS ", 13), 90));
  EXPECT_TRUE(play::RecordTime(table, Kind("ANIMALS ", 14), 200));
  EXPECT_TRUE(play::RecordTime(table, Kind("ANIMALS ", 13), 61));
  play::PuzzleKind other_rules = Kind("ANIMALS ", 13);
  other_rules.rules.no_crossings = 1;
  EXPECT_EQ(play::BestSeconds(table, other_rules), -1);
  EXPECT_EQ(play::BestSeconds(table, Kind("ANIMALS ", 13)), 61);

  play::BestTimes back = play::ParseBestTimes(play::FormatBestTimes(table));
  EXPECT_EQ(play::BestSeconds(back, Kind("ANIMALS ", 13)), 61);
  EXPECT_EQ(play::BestSeconds(back, Kind("ANIMALS ", 14)), 200);
  EXPECT_EQ(back.size(), 2u);
}

TEST(BestTimes, DamageLosesOnlyTheDamagedLines) {
  std::string text =
      "quillorama best times 1\n"
      "best 61 13 13 510 0 ANIMALS \n"
      "best x 13 13 510 0 FRUIT\n"
      "best 70 99 13 510 0 FRUIT\n"
      "best 80 5 5 510 0\n"
      "garbage\n"
      "best 75 5 5 510 0 NEW FILE";
  play::BestTimes table = play::ParseBestTimes(text);
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(play::BestSeconds(table, Kind("ANIMALS ", 13)), 61);
  EXPECT_EQ(play::BestSeconds(table, Kind("NEW FILE", 5)), 75);
  EXPECT_TRUE(play::ParseBestTimes("quillorama best times 2\nbest 61 13 13 510 0 A\n").empty());
  EXPECT_TRUE(play::ParseBestTimes("").empty());
}

TEST(BestTimes, MinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* shown;
  } cases[] = {{0, "0:00"}, {9, "0:09"}, {60, "1:00"}, {754, "12:34"}, {6000, "100:00"}};
  for (const Case& c : cases) EXPECT_EQ(play::MinutesAndSeconds(c.seconds), c.shown);
}

}  // namespace
