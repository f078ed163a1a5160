// The puzzles of the benchmark workloads, pinned: for five seeds of each list at each
// of its sides, the finished grid, the passes and the candidates that the placement
// and completion produced before the systematic scan ran on bit masks. Any change to
// the draws, the scan's order or the fit test shows here as a different grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/random.h"
#include "frame/state.h"
#include "frame/widgets.h"
#include "generate/filler.h"
#include "generate/placement.h"
#include "generate_fixture.h"

namespace {

// One pinned puzzle: the list, side and seed, and what was built from them.
struct Pinned {
  std::string list;
  int side = 0;
  std::uint32_t seed = 0;
  long passes = 0;
  long candidates = 0;
  std::vector<std::string> rows;
};

std::vector<Pinned> ReadPinned() {
  std::ifstream in(std::string(QUILLORAMA_SOURCE_DIR) + "/tests/generate/pinned/grids.txt");
  std::vector<Pinned> pinned;
  for (Pinned p; in >> p.list >> p.side >> p.seed >> p.passes >> p.candidates;) {
    p.rows.resize(p.side);
    for (std::string& row : p.rows) in >> row;
    pinned.push_back(p);
  }
  return pinned;
}

// The words of a benchmark list, one a line.
std::vector<std::string> ReadList(const std::string& name) {
  std::ifstream in(std::string(QUILLORAMA_SOURCE_DIR) + "/bench/lists/" + name + ".txt");
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class PinnedPuzzlesTest : public testing_support::ScreenTest {};

TEST_F(PinnedPuzzlesTest, EverySeedBuildsItsPinnedGridInItsPassesAndCandidates) {
  const std::vector<Pinned> pinned = ReadPinned();
  ASSERT_EQ(pinned.size(), 55u);
  frame::ProgramState& s = frame::state();
  for (const Pinned& p : pinned) {
    SCOPED_TRACE(p.list + " side " + std::to_string(p.side) + " seed " + std::to_string(p.seed));
    const std::vector<std::string> words = ReadList(p.list);
    frame::SetStartValues();
    s.selected_count = static_cast<int>(words.size());
    s.selected_letters = 0;
    for (int i = 1; i <= s.selected_count; ++i) {
      s.puzzle_words[i] = words[i - 1];
      s.selected_letters += static_cast<int>(words[i - 1].size());
    }
    frame::SortWords(s.puzzle_words, s.selected_count);
    s.grid_span = p.side - 1;
    console::SeedRandom(p.seed);
    generate::PreparePlacement();
    generate::ClearFillerMarks();
    ASSERT_EQ(generate::PlaceWithPasses(false), generate::PassResult::kPlaced);
    generate::CompleteGrid(false);
    EXPECT_EQ(generate::Counters().passes, p.passes);
    EXPECT_EQ(generate::Counters().candidates, p.candidates);
    EXPECT_EQ(generate_test::GridRows(), p.rows);
  }
}

}  // namespace
