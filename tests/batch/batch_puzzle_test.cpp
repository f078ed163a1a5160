// Batch puzzles built in the test process: the same bytes from the same seed, the
// interactive run's puzzle from its seed, words legally placed, keys that show
// exactly the hidden words, selections, sides, pages and the time limit.
#include "batch/batch_puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "batch/batch_pages.h"
#include "console/random.h"
#include "files/disk_test.h"
#include "files/word_file.h"
#include "generate/generate_fixture.h"
#include "generate/generation_run.h"
#include "model/directions.h"
#include "model/puzzle_text.h"
#include "model/selection.h"
#include "model/state.h"
#include "widgets/state.h"
#include "widgets/widgets.h"

namespace {

namespace fs = std::filesystem;

// Nine words of one repeated letter each: no two can share a cell, and their 27
// letters do not fit into the 25 cells of side 5, the list's smallest side.
constexpr const char* kNineApart =
    "\"AAA\"\r\n\"BBB\"\r\n\"CCC\"\r\n\"DDD\"\r\n\"EEE\"\r\n\"FFF\"\r\n\"GGG\"\r\n\"HHH\"\r\n\"III"
    "\"\r\n";

// A word as long as the smallest side, 12, which fits only along the last row or
// column or the diagonal into the bottom right corner.
constexpr const char* kLongest = "\"ABCDEFGHIJKL\"\r\n\"CAT\"\r\n\"DOG\"\r\n\"EMU\"\r\n";

// The cells of one grid line of the text layout, as letters.
std::string Cells(const std::string& line, int n) {
  const model::ProgramState& s = model::state();
  std::string cells;
  for (int k = 0; k < n; ++k) cells += line.at(2 * s.grid_left + 15 + 2 * k);
  return cells;
}

// One built puzzle as its text shows it.
struct Shown {
  std::vector<std::string> grid;
  std::vector<std::string> key;
  std::vector<std::string> words;
};

// Reads grid, key and word list back from the lines of the puzzle in the state.
Shown ShowBuilt() {
  const model::ProgramState& s = model::state();
  std::vector<std::string> lines = model::TextFileLines();
  std::vector<std::string> key = model::AnswerKeyLines();
  const int n = s.grid_side;
  Shown shown;
  for (int r = 0; r < n; ++r) shown.grid.push_back(Cells(lines.at(2 + r), n));
  for (int r = 0; r < n; ++r) shown.key.push_back(Cells(key.at(3 + r), n));
  // The words run down the first of four 14-character columns, then down the next.
  for (int column = 0; column < 4; ++column) {
    for (size_t i = 2 + n + 3; i < lines.size(); ++i) {
      std::istringstream in(lines[i].substr(14 + 14 * column, 14));
      for (std::string word; in >> word;) shown.words.push_back(word);
    }
  }
  return shown;
}

// The letters of the key's grid, its filler cells left out.
int KeyLetters(const Shown& shown) {
  int letters = 0;
  for (const std::string& row : shown.key)
    letters +=
        static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
  return letters;
}

// Checks that the key's letters are the puzzle's, that every word reads along a line
// of key letters in a direction of the set (within its code's bounds), and that those
// lines cover every key letter. Returns the codes of the words that lie in one place.
std::set<int> CheckKeyLines(const Shown& shown, int directions) {
  const int n = model::state().grid_side;
  std::vector<std::string> covered(n, std::string(n, '.'));
  for (int r = 0; r < n; ++r) {
    for (int k = 0; k < n; ++k) {
      if (shown.key[r][k] != '.') {
        EXPECT_EQ(shown.key[r][k], shown.grid[r][k]);
      }
    }
  }
  std::set<int> codes;
  generate_test::SetGridRows(shown.key);
  for (const std::string& word : shown.words) {
    const int len = static_cast<int>(word.size());
    std::vector<generate_test::Placement> lines;
    for (const generate_test::Placement& p : generate_test::FindWord(word)) {
      if (!(directions & model::DirectionBit(p.d))) continue;
      if (!model::InBounds(p.d, p.r, p.c, len, n)) continue;
      lines.push_back(p);
      for (int i = 0; i < len; ++i) {
        covered[p.r + i * model::kDirections[p.d].row_step]
               [p.c + i * model::kDirections[p.d].col_step] = word[i];
      }
    }
    EXPECT_FALSE(lines.empty()) << word;
    if (lines.size() == 1) codes.insert(lines[0].d);
  }
  EXPECT_EQ(covered, shown.key);
  return codes;
}

class BatchPuzzleTest : public testing_support::DiskTest {
 protected:
  void SetUp() override {
    testing_support::DiskTest::SetUp();
    for (const char* name : {"ANIMALS.Q_R", "KITCHEN.Q_R"}) {
      fs::copy_file(fs::path(QUILLORAMA_SOURCE_DIR) / "words" / name, name);
    }
    Put("NINE.Q_R", kNineApart);
    Put("LONGEST.Q_R", kLongest);
  }

  // The bytes of count puzzles of the file from seed first.
  static std::string Bytes(const std::string& file, std::uint32_t first, int count = 1,
                           bool key = false) {
    batch::LoadPuzzleList(file);
    batch::BatchOptions options;
    options.count = count;
    options.key = key;
    return batch_test::BatchBytes(options, first);
  }

  // Builds one puzzle under rules and reads it back from its text.
  static Shown Build(const std::string& file, std::uint32_t seed, int side = 0, int select = 0,
                     model::PuzzleRules rules = {}) {
    batch::LoadPuzzleList(file);
    model::state().rules = rules;
    batch::BatchOptions options;
    options.side = side;
    options.select = select;
    EXPECT_EQ(batch::BuildBatchPuzzle(options, seed), batch::BuildResult::kBuilt);
    return ShowBuilt();
  }
};

TEST_F(BatchPuzzleTest, SameSeedSameBytesOtherSeedOtherGrid) {
  std::string first = Bytes("ANIMALS.Q_R", 7);
  EXPECT_EQ(Bytes("ANIMALS.Q_R", 7), first);
  EXPECT_NE(Build("ANIMALS.Q_R", 8).grid, Build("ANIMALS.Q_R", 7).grid);
  EXPECT_EQ(first.rfind(std::string(27, ' ') + "QUILLORAMA PUZZLE ANIMALS \r\n", 0), 0u);
}

TEST_F(BatchPuzzleTest, SeedGivesThePuzzleTheInteractiveRunBuildsFromIt) {
  model::ProgramState& s = model::state();
  widgets::state().entry_text = "ANIMALS ";
  files::LoadWordFile();
  model::SortWords(s.word_list, s.word_count);  // as the options panel leaves them
  model::SortWords(s.puzzle_words, s.selected_count);
  // The run seeds from the clock, which the scripted backend holds still until it waits.
  auto seed = static_cast<std::uint32_t>(console::Clock() * 18.2f);
  ASSERT_TRUE(generate::BuildPuzzle());
  std::vector<std::string> interactive = model::TextFileLines();

  batch::LoadPuzzleList("ANIMALS.Q_R");
  ASSERT_EQ(batch::BuildBatchPuzzle(batch::BatchOptions{}, seed), batch::BuildResult::kBuilt);
  EXPECT_EQ(model::TextFileLines(), interactive);
}

TEST_F(BatchPuzzleTest, EveryWordLegallyPlacedAndTheKeyShowsExactlyThem) {
  struct Case {
    const char* file;
    int side;
  };
  for (Case c : {Case{"ANIMALS.Q_R", 11}, Case{"ANIMALS.Q_R", 0}, Case{"KITCHEN.Q_R", 21},
                 Case{"LONGEST.Q_R", 12}}) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(std::string(c.file) + " side " + std::to_string(c.side) + " seed " +
                   std::to_string(seed));
      Shown shown = Build(c.file, seed, c.side);
      ASSERT_EQ(static_cast<int>(shown.words.size()), model::state().word_count);
      CheckKeyLines(shown, model::kAllDirections);
    }
  }
}

TEST_F(BatchPuzzleTest, WordsReadOnlyInTheDirectionsOfTheSetAndUseThemAll) {
  struct Case {
    const char* name;
    int directions;
    int side;
  };
  const int north_west = model::DirectionBit(4) | model::DirectionBit(2);
  for (Case c : {Case{"level 1", model::LevelDirections(1), 0},
                 Case{"level 1", model::LevelDirections(1), 19},
                 Case{"level 2", model::LevelDirections(2), 0},
                 Case{"level 3", model::LevelDirections(3), 0}, Case{"N,W", north_west, 0},
                 Case{"N,W", north_west, 19}}) {
    std::set<int> used;
    for (std::uint32_t seed = 1; seed <= 15; ++seed) {
      SCOPED_TRACE(std::string(c.name) + " side " + std::to_string(c.side) + " seed " +
                   std::to_string(seed));
      Shown shown = Build("ANIMALS.Q_R", seed, c.side, 0, {c.directions, 0});
      std::set<int> codes = CheckKeyLines(shown, c.directions);
      used.insert(codes.begin(), codes.end());
    }
    std::array<int, 8> codes{};
    int count = model::DirectionCodes(c.directions, codes);
    EXPECT_EQ(used, std::set<int>(codes.begin(), codes.begin() + count)) << c.name;
  }
}

TEST_F(BatchPuzzleTest, WithoutCrossingsTheKeyHoldsEveryLetterOfEveryWord) {
  int shared = 0;
  for (int directions : {model::kAllDirections, model::LevelDirections(1)}) {
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(seed);
      Shown apart = Build("ANIMALS.Q_R", seed, 0, 0, {directions, 1});
      const int letters = model::state().word_letters;
      EXPECT_EQ(KeyLetters(apart), letters);
      CheckKeyLines(apart, directions);
      shared += KeyLetters(Build("ANIMALS.Q_R", seed, 0, 0, {directions, 0})) < letters;
    }
  }
  EXPECT_GT(shared, 10);
}

TEST_F(BatchPuzzleTest, SelectionIsTheOptionsMenusFromTheSortedListAndTheSeed) {
  Put("ZOO.Q_R",
      "\"ZEBRA\"\r\n\"YAK\"\r\n\"WOLF\"\r\n\"VOLE\"\r\n\"TAPIR\"\r\n\"SEAL\"\r\n"
      "\"RAVEN\"\r\n\"OWL\"\r\n\"NEWT\"\r\n\"MOLE\"\r\n\"LION\"\r\n\"HARE\"\r\n");
  model::ProgramState& s = model::state();
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    widgets::state().entry_text = "ZOO";
    files::LoadWordFile();
    model::SortWords(s.word_list, s.word_count);
    console::SeedRandom(seed);
    model::DrawRandomSelection(s, 4, console::Generator());
    model::SortWords(s.puzzle_words, s.selected_count);
    std::vector<std::string> chosen(s.puzzle_words.begin() + 1, s.puzzle_words.begin() + 5);
    EXPECT_EQ(Build("ZOO.Q_R", seed, 0, 4).words, chosen) << seed;
  }
}

TEST_F(BatchPuzzleTest, SelectionHidesDistinctWordsOfTheList) {
  batch::LoadPuzzleList("ANIMALS.Q_R");
  const model::TextList list = model::state().word_list;
  const std::set<std::string> all(list.begin() + 1, list.begin() + 19);
  std::set<std::vector<std::string>> subsets;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    Shown shown = Build("ANIMALS.Q_R", seed, 0, 5);
    ASSERT_EQ(shown.words.size(), 5u);
    std::set<std::string> distinct(shown.words.begin(), shown.words.end());
    EXPECT_EQ(distinct.size(), 5u);
    for (const std::string& word : shown.words) EXPECT_TRUE(all.count(word)) << word;
    EXPECT_TRUE(std::is_sorted(shown.words.begin(), shown.words.end()));
    subsets.insert(std::vector<std::string>(distinct.begin(), distinct.end()));
  }
  EXPECT_GT(subsets.size(), 1u);
  EXPECT_EQ(Build("ANIMALS.Q_R", 3, 0, 18).words.size(), 18u);
  EXPECT_EQ(Build("ANIMALS.Q_R", 3, 0, 18).grid, Build("ANIMALS.Q_R", 3).grid);
}

TEST_F(BatchPuzzleTest, SideAndItsBoundsForTheList) {
  EXPECT_EQ(Build("ANIMALS.Q_R", 2).grid.size(), 13u);  // the default side of 18 words
  for (int side : {11, 16, 21}) {
    Shown shown = Build("ANIMALS.Q_R", 2, side);
    EXPECT_EQ(shown.grid.size(), static_cast<size_t>(side));
    EXPECT_EQ(shown.grid.back().size(), static_cast<size_t>(side));
  }
  batch::LoadPuzzleList("ANIMALS.Q_R");
  struct Case {
    int side;
    int select;
    std::string error;
  };
  for (const Case& c :
       {Case{10, 0, "--side must be a number from 11 to 21 for this list"}, Case{11, 18, ""},
        Case{0, 19,
             "--select must be a number from 1 to 18 "
             "for this list"}}) {
    batch::BatchOptions options;
    options.side = c.side;
    options.select = c.select;
    EXPECT_EQ(batch::CheckListBounds(options), c.error);
  }
}

TEST_F(BatchPuzzleTest, CountPutsEachPuzzleWithItsKeyOnANewPageWithTheNextSeed) {
  std::string expected;
  for (std::uint32_t seed : {4294967294u, 4294967295u, 0u}) {
    batch::LoadPuzzleList("KITCHEN.Q_R");
    ASSERT_EQ(batch::BuildBatchPuzzle(batch::BatchOptions{}, seed), batch::BuildResult::kBuilt);
    std::vector<std::string> lines = model::TextFileLines();
    std::vector<std::string> key = model::AnswerKeyLines();
    EXPECT_EQ(key.at(1), std::string(30, ' ') + "ANSWER KEY");
    lines.insert(lines.end(), key.begin(), key.end());
    if (!expected.empty()) expected += "\f\r\n";
    expected += model::WithLineEnds(lines);
  }
  EXPECT_EQ(Bytes("KITCHEN.Q_R", 4294967294u, 3, true), expected);
}

// The letters of the puzzle's filler cells, row by row from the top left.
std::string Leftovers(const Shown& shown) {
  std::string letters;
  for (size_t r = 0; r < shown.key.size(); ++r) {
    for (size_t k = 0; k < shown.key[r].size(); ++k) {
      if (shown.key[r][k] == '.') letters += shown.grid[r][k];
    }
  }
  return letters;
}

TEST_F(BatchPuzzleTest, LeftoverCellsSpellTheMessageFirstAndTheKeyNamesIt) {
  EXPECT_EQ(batch::MessageLetters("Well done, class - it's 'over'!"), "WELLDONECLASSITSOVER");
  batch::BatchOptions options;
  options.message = "Well done, class!";
  std::set<std::string> rests;
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    batch::LoadPuzzleList("ANIMALS.Q_R");
    ASSERT_EQ(batch::BuildBatchPuzzle(options, seed), batch::BuildResult::kBuilt);
    Shown shown = ShowBuilt();
    std::string leftovers = Leftovers(shown);
    EXPECT_EQ(leftovers.substr(0, 13), "WELLDONECLASS") << seed;
    rests.insert(leftovers.substr(13));
    std::vector<std::string> key = model::AnswerKeyLines(options.message);
    const std::string indent(2 * model::state().grid_left, ' ');
    ASSERT_EQ(key.size(), 3 + shown.grid.size() + 2);
    EXPECT_EQ(key[key.size() - 2], indent);
    EXPECT_EQ(key.back(), indent + std::string(15, ' ') + "MESSAGE: WELL DONE, CLASS!");
  }
  EXPECT_EQ(rests.size(), 5u);
  EXPECT_EQ(model::AnswerKeyLines().size(), 3 + model::state().grid_side);
}

TEST_F(BatchPuzzleTest, AMessageFillsTheFreeCellsToTheLastButNoFurther) {
  // Without crossings the words leave the same number of cells free on every seed.
  batch::LoadPuzzleList("ANIMALS.Q_R");
  const int free_cells = 13 * 13 - model::state().word_letters;
  batch::BatchOptions options;
  for (int i = 0; i < free_cells; ++i) options.message += static_cast<char>('A' + i % 26);
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    batch::LoadPuzzleList("ANIMALS.Q_R");
    model::state().rules.no_crossings = 1;
    ASSERT_EQ(batch::BuildBatchPuzzle(options, seed), batch::BuildResult::kBuilt);
    EXPECT_EQ(Leftovers(ShowBuilt()), options.message);
  }
  options.message += "Z";
  options.count = 2;
  batch::LoadPuzzleList("ANIMALS.Q_R");
  model::state().rules.no_crossings = 1;
  int used = 0;
  auto make = [](const model::ProgramState&, int) { return batch::MadePage{}; };
  EXPECT_EQ(batch::BuildPages(options, 1, false, 1, make,
                              [&](std::uint32_t, int, batch::MadePage&) { ++used; }),
            batch::BuildResult::kNoRoom);
  EXPECT_EQ(used, 0);
}

// A clock a hundredth of a second further on at every reading.
double BusyClock() {
  static double seconds = 0;
  return seconds += 0.01;
}

TEST_F(BatchPuzzleTest, GivesUpWhenTheWordsCannotAllBePlacedInTime) {
  batch::LoadPuzzleList("NINE.Q_R");
  ASSERT_EQ(model::state().min_side, 5);
  batch::SetBatchClock(BusyClock);
  batch::BatchOptions options;
  options.side = 5;
  options.timeout = 1;
  EXPECT_EQ(batch::BuildBatchPuzzle(options, 1), batch::BuildResult::kOutOfTime);
  options.count = 2;
  EXPECT_EQ(batch_test::BatchBytes(options, 1), "");
  options.side = 7;
  EXPECT_EQ(batch::BuildBatchPuzzle(options, 1), batch::BuildResult::kBuilt);
  batch::SetBatchClock(nullptr);
}

TEST_F(BatchPuzzleTest, LeavesTheInstalledBackendAndItsKeysAlone) {
  // A key typed on the screen's backend before a batch build is still there after it.
  batch::LoadPuzzleList("ANIMALS.Q_R");
  Type("q");
  ASSERT_EQ(batch::BuildBatchPuzzle(batch::BatchOptions{}, 3), batch::BuildResult::kBuilt);
  EXPECT_EQ(console::WaitKey(), "q");
}

}  // namespace
