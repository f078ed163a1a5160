// Shaped puzzles, pinned: built-in shapes holding the benchmark lists (or their first
// words) under every direction, across and down only, or the fair placement, each
// with the finished grid, the passes and the candidates the placement made before the
// scan and the draw learnt which lines of a shape cross a hole. Skipping such lines
// must never change which candidate fits first, so every grid stays seed for seed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "generate_fixture.h"
#include "model/grid_outline.h"
#include "model/placement.h"
#include "model/shapes.h"
#include "support/bench_lists.h"

namespace {

// One pinned shaped puzzle: what it was built from, and what was built. A hole is
// '-' in its rows.
struct PinnedShape {
  std::string shape;
  std::string list;
  int words = 0;       // the list's first words taken, 1..60
  int side = 0;        // 3..21
  int directions = 0;  // direction set, bits 1..8
  int balanced = 0;    // 0/1
  generate_test::PinnedBuild build;
};

std::vector<PinnedShape> ReadPinnedShapes() {
  std::ifstream in(std::string(QUILLORAMA_SOURCE_DIR) + "/tests/generate/pinned/shapes.txt");
  std::vector<PinnedShape> pinned;
  for (PinnedShape p; in >> p.shape >> p.list >> p.words >> p.side >> p.directions >> p.balanced &&
                      generate_test::ReadPinnedBuild(in, p.side, p.build);) {
    pinned.push_back(p);
  }
  return pinned;
}

class PinnedShapesTest : public testing_support::ScreenTest {
 protected:
  void TearDown() override { model::SetStartOutline({}); }
};

TEST_F(PinnedShapesTest, EverySeedBuildsItsPinnedShapedGridInItsPassesAndCandidates) {
  const std::vector<PinnedShape> pinned = ReadPinnedShapes();
  ASSERT_EQ(pinned.size(), 14u);
  for (const PinnedShape& p : pinned) {
    SCOPED_TRACE(p.shape + " " + p.list + " side " + std::to_string(p.side) + " seed " +
                 std::to_string(p.build.seed));
    std::vector<std::string> words = testing_support::ReadList(std::string(QUILLORAMA_SOURCE_DIR) +
                                                               "/bench/lists/" + p.list + ".txt");
    words.resize(p.words);
    model::GridOutline outline;
    outline.shape = model::ShapeNamed(p.shape);
    ASSERT_TRUE(outline.shape);
    model::SetStartOutline(outline);
    testing_support::LoadWorkload({words, p.side, p.directions, p.balanced});
    std::vector<std::string> rows = generate_test::BuildPinned(p.build);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
        if (!model::state().grid.InPuzzle(r, c)) rows[r][c] = '-';
      }
    }
    EXPECT_EQ(rows, p.build.rows);
  }
}

}  // namespace
