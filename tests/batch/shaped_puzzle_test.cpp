// Batch puzzles in grids of other outlines than the square, built in the test
// process: no word or filler letter ever on a hole over a thousand seeds, whatever
// the rules and the message; holes as blanks in the text layout and its key; the
// default side rising to the shape's smallest; grids too small, and letters without
// crossings past the cells, refused before any placement.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/batch_puzzle.h"
#include "files/disk_test.h"
#include "model/grid_outline.h"
#include "model/mask_picture.h"
#include "model/puzzle_text.h"
#include "model/state.h"

namespace {

namespace fs = std::filesystem;

// Thirteen words of four letters: 52 letters, and the list's smallest side is 7, whose
// 49 cells cannot take them without crossings (its default side, 9, can).
constexpr const char* kFourLetters =
    "\"ABLE\"\r\n\"BACK\"\r\n\"CALM\"\r\n\"DARK\"\r\n\"EACH\"\r\n\"FACE\"\r\n\"GAME\"\r\n"
    "\"HALF\"\r\n\"IDEA\"\r\n\"JUMP\"\r\n\"KEEP\"\r\n\"LAKE\"\r\n\"MAKE\"\r\n";

class ShapedPuzzleTest : public testing_support::DiskTest {
 protected:
  void SetUp() override {
    testing_support::DiskTest::SetUp();
    for (const char* name : {"ANIMALS.Q_R", "FRUIT.Q_R"}) {
      fs::copy_file(fs::path(QUILLORAMA_SOURCE_DIR) / "words" / name, name);
    }
    Put("FOUR.Q_R", kFourLetters);
  }
  void TearDown() override {
    model::SetStartOutline({});
    testing_support::DiskTest::TearDown();
  }
  // The list loaded under the outline.
  static void Load(const char* list, const model::GridOutline& outline) {
    model::SetStartOutline(outline);
    batch::LoadPuzzleList(list);
  }
};

model::GridOutline ShapeOutline(model::Shape shape) {
  model::GridOutline outline;
  outline.shape = shape;
  return outline;
}

// A ring: a square with a square hole in its middle and its corners cut off.
model::GridOutline RingOutline() {
  model::CellMask mask;
  EXPECT_EQ(model::ParseMaskPicture(".#############.\n"
                                    "###############\n"
                                    "###############\n"
                                    "###############\n"
                                    "###############\n"
                                    "#####.....#####\n"
                                    "#####.....#####\n"
                                    "#####.....#####\n"
                                    "#####.....#####\n"
                                    "#####.....#####\n"
                                    "###############\n"
                                    "###############\n"
                                    "###############\n"
                                    "###############\n"
                                    ".#############.\n",
                                    mask),
            "");
  model::GridOutline outline;
  outline.picture = [mask](int) { return mask; };
  return outline;
}

// Checks the built grid against the outline's mask: holes hold no letter and no
// filler mark, puzzle cells a letter; every hidden word spelt along puzzle cells from
// its place. Returns the number of faults, each reported once.
int HoleFaults(const model::CellMask& mask) {
  const model::ProgramState& s = model::state();
  int faults = 0;
  if (s.grid.width() != mask.width() || s.grid.height() != mask.height()) return 1;
  for (int r = 0; r < s.grid.height(); ++r) {
    for (int c = 0; c < s.grid.width(); ++c) {
      const bool hole = !mask.Has(r, c);
      const bool ok = hole ? !s.grid.InPuzzle(r, c) && s.grid.at(r, c) == model::kNoCell &&
                                 !s.grid.IsFiller(r, c)
                           : s.grid.InPuzzle(r, c) && model::IsLetter(s.grid.at(r, c));
      faults += !ok;
    }
  }
  for (int w = 1; w <= s.hidden.count; ++w) {
    const model::WordPlace& place = s.grid.place(w);
    const model::Direction& d = model::kDirections[place.direction];
    for (size_t k = 0; k < s.hidden.words[w].size(); ++k) {
      const int r = place.row + static_cast<int>(k) * d.row_step;
      const int c = place.col + static_cast<int>(k) * d.col_step;
      faults += !mask.Has(r, c) || s.grid.at(r, c) != s.hidden.words[w][k];
    }
  }
  return faults;
}

TEST_F(ShapedPuzzleTest, NoLetterEverLiesOnAHoleOverAThousandSeeds) {
  struct Case {
    const char* name;
    const char* list;
    model::GridOutline outline;
    int side;
    int directions;
    int no_crossings;
    const char* message;
    int seeds;
  };
  const Case cases[] = {
      {"heart", "ANIMALS.Q_R", ShapeOutline(model::Shape::kHeart), 19, model::kAllDirections, 0, "",
       1000},
      {"star, level 1, message", "FRUIT.Q_R", ShapeOutline(model::Shape::kStar), 21,
       model::LevelDirections(1), 0, "Well done", 300},
      {"diamond without crossings", "FRUIT.Q_R", ShapeOutline(model::Shape::kDiamond), 21,
       model::LevelDirections(2), 1, "", 300},
      {"ring", "ANIMALS.Q_R", RingOutline(), 0, model::kAllDirections, 0, "", 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.list, c.outline);
    model::state().rules = {c.directions, c.no_crossings};
    batch::BatchOptions options;
    options.side = c.side;
    options.message = c.message;
    const model::CellMask mask = model::OutlineMask(c.outline, c.side);
    const std::string letters = batch::MessageLetters(c.message);
    int faults = 0;
    for (int seed = 1; seed <= c.seeds; ++seed) {
      ASSERT_EQ(batch::BuildBatchPuzzle(options, static_cast<std::uint32_t>(seed)),
                batch::BuildResult::kBuilt)
          << seed;
      faults += HoleFaults(mask);
      // The first filler cells, row by row, spell the message.
      std::string spelt;
      const model::Grid& grid = model::state().grid;
      for (int r = 0; r < grid.height(); ++r) {
        for (int c2 = 0; c2 < grid.width(); ++c2) {
          if (grid.IsFiller(r, c2) && spelt.size() < letters.size()) spelt += grid.at(r, c2);
        }
      }
      EXPECT_EQ(spelt, letters) << seed;
    }
    EXPECT_EQ(faults, 0);
  }
}

TEST_F(ShapedPuzzleTest, HolesAreBlanksInTheTextLayoutAndTheKey) {
  Load("ANIMALS.Q_R", ShapeOutline(model::Shape::kHeart));
  batch::BatchOptions options;
  options.side = 17;
  ASSERT_EQ(batch::BuildBatchPuzzle(options, 5), batch::BuildResult::kBuilt);
  const model::ProgramState& s = model::state();
  const model::CellMask mask = model::ShapeMask(model::Shape::kHeart, 17, 17);
  const std::vector<std::string> text = model::TextFileLines();
  const std::vector<std::string> key = model::AnswerKeyLines();
  const size_t first = 2 * s.grid_left + 15;  // the column of the grid's first cell
  for (int r = 0; r < 17; ++r) {
    const std::string& line = text.at(2 + r);
    const std::string& key_line = key.at(3 + r);
    ASSERT_EQ(line.size(), first + 2 * 17) << r;
    ASSERT_EQ(key_line.size(), first + 2 * 17) << r;
    for (int c = 0; c < 17; ++c) {
      const char cell = line[first + 2 * c];
      const char key_cell = key_line[first + 2 * c];
      const char letter = static_cast<char>(s.grid.at(r, c));
      EXPECT_EQ(cell, mask.Has(r, c) ? letter : ' ') << r << "," << c;
      EXPECT_EQ(key_cell, !mask.Has(r, c)         ? ' '
                          : s.grid.IsFiller(r, c) ? '.'
                                                  : letter)
          << r << "," << c;
      EXPECT_EQ(line[first + 2 * c + 1], ' ');
    }
  }
}

TEST_F(ShapedPuzzleTest, TheDefaultSideRisesToTheShapesSmallest) {
  Load("ANIMALS.Q_R", {});
  const int square = model::state().min_side;
  Load("ANIMALS.Q_R", ShapeOutline(model::Shape::kStar));
  const model::ProgramState& s = model::state();
  const model::ListNeeds needs{s.selected_letters, s.average_len, s.max_word_len, s.rules};
  const int smallest = model::SmallestOutlineSide(s.outline, needs);
  EXPECT_GT(smallest, square);
  EXPECT_EQ(s.min_side, smallest);
  ASSERT_EQ(batch::BuildBatchPuzzle({}, 3), batch::BuildResult::kBuilt);
  EXPECT_EQ(s.grid.width(), smallest);
  // One side below it is too small, and says by how much.
  batch::BatchOptions options;
  options.side = smallest - 1;
  EXPECT_EQ(batch::CheckListBounds(options), "");
  EXPECT_EQ(batch::BuildBatchPuzzle(options, 3), batch::BuildResult::kUnfit);
  EXPECT_TRUE(batch::UnfitReason(model::state()).starts_with("the grid has "))
      << batch::UnfitReason(model::state());
}

// A clock a second further on at every reading, counting them.
int g_readings = 0;
double CountingClock() { return ++g_readings; }

TEST_F(ShapedPuzzleTest, LettersWithoutCrossingsPastTheCellsAreRefusedAtOnce) {
  Load("FOUR.Q_R", {});
  ASSERT_EQ(model::state().min_side, 7);
  model::state().rules.no_crossings = 1;
  batch::SetBatchClock(CountingClock);
  batch::BatchOptions options;
  options.side = 7;
  options.timeout = 1000;
  g_readings = 0;
  EXPECT_EQ(batch::BuildBatchPuzzle(options, 1), batch::BuildResult::kUnfit);
  // The deadline's start only: no placement ran to poll the clock.
  EXPECT_LE(g_readings, 1);
  EXPECT_EQ(batch::UnfitReason(model::state()),
            "52 letters without crossings need 52 cells; the grid has 49");
  options.side = 8;
  EXPECT_EQ(batch::BuildBatchPuzzle(options, 1), batch::BuildResult::kBuilt);
  batch::SetBatchClock(nullptr);
}

}  // namespace
