// The model's functions on several threads at once, each build in a record of its
// own: the same puzzles as one after another. Under ThreadSanitizer (a QUILLORAMA_TSAN
// build runs these tests alone) a shared write between the builds is a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "batch/batch_pool.h"
#include "batch/batch_puzzle.h"
#include "batch/batch_run.h"
#include "model/puzzle.h"
#include "model/puzzle_text.h"
#include "model/selection.h"
#include "model/state.h"
#include "model/word_file.h"

namespace {

constexpr const char* kDense =
    "ABANDONMENTS,BACKGROUNDED,CALCULATIONS,DAYDREAMINGS,EARTHQUAKING,FABRICATIONS,"
    "GALVANIZINGS,HALLUCINATED,ILLUMINATING,JUXTAPOSINGS,KALEIDOSCOPE,LABORATORIES,"
    "MAGNIFICENCE,NATURALISTIC,OBSERVATIONS,PAINSTAKINGS,QUARTERBACKS,RADIOGRAPHER,"
    "SALESMANSHIP,TABLESPOONFS,ULTRAVIOLETS,VACATIONINGS,WATERCOLOURS,XYLOPHONISTS,"
    "YOUTHFULNESS,ZOOPLANKTONS,ACCELERATING,BEAUTIFULEST,CAMOUFLAGING,DISTRIBUTORS,"
    "EMBELLISHERS\r\n";

// Loads the dense list into the program state, as the batch mode loads a file.
void LoadDense() {
  model::SetStartValues();
  model::LoadWords(kDense);
  model::state().file_name = "DENSE   ";
  model::SortWords(model::state().word_list, model::state().word_count);
}

// The text page and the answer key of the puzzle of each seed from first, built in a
// record of its own copied from the loaded list.
std::vector<std::string> Pages(const batch::BatchOptions& options, std::uint32_t first, int count) {
  model::ProgramState s = model::state();
  std::vector<std::string> pages;
  for (int i = 0; i < count; ++i) {
    if (batch::BuildBatchPuzzle(options, first + static_cast<std::uint32_t>(i), s) !=
        batch::BuildResult::kBuilt) {
      pages.push_back("");
      continue;
    }
    model::Puzzle puzzle = model::BuiltPuzzle(s);
    pages.push_back(model::WithLineEnds(model::TextFileLines(s)) +
                    model::WithLineEnds(model::AnswerKeyLines(options.message, s)) +
                    std::to_string(puzzle.grid.place(1).row));
  }
  return pages;
}

TEST(ModelThreads, TwoThreadsBuildThePuzzlesOneThreadBuilds) {
  LoadDense();
  batch::BatchOptions options;
  options.select = 25;
  options.message = "threads";
  const std::vector<std::string> one = Pages(options, 40, 12);
  std::vector<std::string> left;
  std::vector<std::string> right;
  std::thread a([&] { left = Pages(options, 40, 12); });
  std::thread b([&] { right = Pages(options, 40, 12); });
  a.join();
  b.join();
  EXPECT_EQ(left, one);
  EXPECT_EQ(right, one);
  EXPECT_FALSE(one[0].empty());
}

TEST(ModelThreads, APoolOfWorkersHandsThePagesOnInOrder) {
  LoadDense();
  batch::BatchOptions options;
  options.count = 24;
  options.key = true;
  std::string pooled;
  std::vector<std::uint32_t> seeds;
  batch::BuildResult built = batch::BuildPages(
      options, 7, false, 4,
      [&](const model::ProgramState& s, int number) {
        return batch::MadePage{batch::TextPage(options, s, number), model::BuiltPuzzle(s)};
      },
      [&](std::uint32_t seed, int, batch::MadePage& page) {
        pooled += page.text;
        seeds.push_back(seed);
      });
  ASSERT_EQ(built, batch::BuildResult::kBuilt);
  std::string serial;
  model::ProgramState s = model::state();
  for (int i = 0; i < options.count; ++i) {
    ASSERT_EQ(batch::BuildBatchPuzzle(options, 7 + static_cast<std::uint32_t>(i), s),
              batch::BuildResult::kBuilt);
    serial += batch::TextPage(options, s, i + 1);
  }
  EXPECT_EQ(pooled, serial);
  ASSERT_EQ(seeds.size(), 24u);
  EXPECT_EQ(seeds.back(), 30u);
}

}  // namespace
