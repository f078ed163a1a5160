// The real program in batch mode run in a folder holding SPORTS.Q_R, and the bytes
// the test process builds for the same list, options and rules.
#pragma once

#include <cstdint>
#include <string>

#include "batch/batch_pages.h"
#include "batch/batch_puzzle.h"
#include "batch/sports_folder.h"
#include "model/state.h"
#include "support/bench_lists.h"
#include "terminal/text.h"

namespace batch_test {

class BatchBinaryTest : public testing_support::SportsFolderTest {
 protected:
  // Writes the benchmark list name as the word file NAME.Q_R (upper case, as its
  // puzzles' title shows it) and returns that name.
  std::string PutBenchList(const std::string& name) {
    const std::string file = terminal::Upper(name + ".Q_R");
    testing_support::WriteListFile((dir_ / file).string(),
                                   testing_support::ReadList(std::string(QUILLORAMA_SOURCE_DIR) +
                                                             "/bench/lists/" + name + ".txt"));
    return file;
  }

  // The bytes the test process builds for the same list, options and rules.
  std::string Expected(std::uint32_t seed, int count = 1, bool key = false,
                       model::PuzzleRules rules = {}, const std::string& message = "") {
    batch::LoadPuzzleList((dir_ / "SPORTS.Q_R").string());
    model::state().rules = rules;
    batch::BatchOptions options;
    options.count = count;
    options.key = key;
    options.message = message;
    return batch_test::BatchBytes(options, seed);
  }
};

}  // namespace batch_test
