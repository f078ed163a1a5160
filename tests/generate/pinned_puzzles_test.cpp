// The puzzles of the benchmark workloads, pinned: for five seeds of each list at each
// of its sides, the finished grid, the passes and the candidates that the placement
// and completion produced before the systematic scan ran on bit masks. Any change to
// the draws, the scan's order or the fit test shows here as a different grid.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "generate_fixture.h"
#include "support/bench_lists.h"

namespace {

// One pinned puzzle: the list and side, and what was built from them.
struct Pinned {
  std::string list;
  int side = 0;
  generate_test::PinnedBuild build;
};

std::vector<Pinned> ReadPinned() {
  std::ifstream in(std::string(QUILLORAMA_SOURCE_DIR) + "/tests/generate/pinned/grids.txt");
  std::vector<Pinned> pinned;
  for (Pinned p; in >> p.list >> p.side && generate_test::ReadPinnedBuild(in, p.side, p.build);) {
    pinned.push_back(p);
  }
  return pinned;
}

class PinnedPuzzlesTest : public testing_support::ScreenTest {};

TEST_F(PinnedPuzzlesTest, EverySeedBuildsItsPinnedGridInItsPassesAndCandidates) {
  const std::vector<Pinned> pinned = ReadPinned();
  ASSERT_EQ(pinned.size(), 55u);
  for (const Pinned& p : pinned) {
    SCOPED_TRACE(p.list + " side " + std::to_string(p.side) + " seed " +
                 std::to_string(p.build.seed));
    testing_support::LoadWorkload({testing_support::ReadList(std::string(QUILLORAMA_SOURCE_DIR) +
                                                             "/bench/lists/" + p.list + ".txt"),
                                   p.side});
    EXPECT_EQ(generate_test::BuildPinned(p.build), p.build.rows);
  }
}

}  // namespace
