// The fair placement over many seeds, in the test process: equal direction shares,
// words beginning and ending on every edge, and no word readable twice; the
// default's own draw, which keeps its habits; and the key's band colours of built
// puzzles whose words cross.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/batch_puzzle.h"
#include "files/disk_test.h"
#include "model/band_colours.h"
#include "model/directions.h"
#include "model/fair_placement.h"
#include "model/state.h"

namespace {

namespace fs = std::filesystem;

// What a run of puzzles gave: the tally and the words that could be read twice.
struct Tallied {
  model::PlacementTally tally;
  int read_twice = 0;    // hidden words with a second reading anywhere
  int reach_right = 0;   // words reading to the right that end on the right edge
  int reach_bottom = 0;  // words reading downwards that end on the bottom edge
};

class BalancedTest : public testing_support::DiskTest {
 protected:
  void TearDown() override {
    model::SetStartRules({});
    testing_support::DiskTest::TearDown();
  }

  // Builds the puzzles of seeds 1..count of the list, fair or by default, and
  // tallies their words.
  static Tallied Tally(const std::string& list, bool balanced, int count) {
    model::PuzzleRules rules;
    rules.balanced = balanced ? 1 : 0;
    model::SetStartRules(rules);
    batch::LoadPuzzleList(list);
    batch::BatchOptions options;
    Tallied result;
    model::ProgramState& s = model::state();
    for (int seed = 1; seed <= count; ++seed) {
      EXPECT_EQ(batch::BuildBatchPuzzle(options, static_cast<std::uint32_t>(seed)),
                batch::BuildResult::kBuilt);
      std::vector<model::WordSpan> spans;
      std::vector<std::string> rows(s.grid.height(), std::string(s.grid.width(), ' '));
      for (int r = 0; r < s.grid.height(); ++r) {
        for (int c = 0; c < s.grid.width(); ++c) rows[r][c] = static_cast<char>(s.grid.at(r, c));
      }
      for (int w = 1; w <= s.hidden.count; ++w) {
        const model::WordPlace& place = s.grid.place(w);
        const std::string& word = s.hidden.words[w];
        spans.push_back({place.row, place.col, place.direction, static_cast<int>(word.size())});
        const model::Cell last = model::LastCell(spans.back());
        const model::Direction& step = model::kDirections[place.direction];
        result.reach_right += step.col_step > 0 && last.col == s.grid.width() - 1;
        result.reach_bottom += step.row_step > 0 && last.row == s.grid.height() - 1;
        if (model::Readings(rows, word).size() > 1) ++result.read_twice;
      }
      model::AddPuzzle(spans, s.grid.width(), s.grid.height(), result.tally);
    }
    return result;
  }

  static void CopyList(const std::string& name) {
    fs::copy_file(fs::path(QUILLORAMA_SOURCE_DIR) / "words" / name, name);
  }
};

// Over 100 puzzles each of the eight directions holds 9 to 16 % of the words, and
// words start and end on all four edges, those reading right or down too; the
// default over the same seeds keeps its diagonals rare and stops every word reading
// right or down one short of the edge.
TEST_F(BalancedTest, DirectionsShareEquallyAndWordsReachEveryEdge) {
  for (const char* list : {"SPORTS.Q_R", "ANIMALS.Q_R"}) {
    SCOPED_TRACE(list);
    CopyList(list);
    const Tallied fair = Tally(list, true, 100);
    const Tallied plain = Tally(list, false, 100);
    for (int d = 1; d <= 8; ++d) {
      EXPECT_GE(fair.tally.Share(d), 0.09) << "code " << d;
      EXPECT_LE(fair.tally.Share(d), 0.16) << "code " << d;
    }
    for (model::Edge edge :
         {model::Edge::kTop, model::Edge::kRight, model::Edge::kBottom, model::Edge::kLeft}) {
      EXPECT_GT(fair.tally.StartsOn(edge), 0);
      EXPECT_GT(fair.tally.EndsOn(edge), 0);
    }
    EXPECT_LT(plain.tally.Share(1), 0.08);  // the diagonal up to the left
    EXPECT_GT(fair.reach_right, 0);
    EXPECT_GT(fair.reach_bottom, 0);
    EXPECT_EQ(plain.reach_right, 0);
    EXPECT_EQ(plain.reach_bottom, 0);
    EXPECT_EQ(fair.read_twice, 0);
  }
}

// Over 1000 puzzles of a 3-word list, whose small grid lets filler letters spell a
// word again by chance, no fair puzzle holds a second reading; the default does.
TEST_F(BalancedTest, NoWordReadsTwiceInAThreeWordList) {
  Put("THREE.Q_R", "\"CAT\"\r\n\"DOG\"\r\n\"HORSE\"\r\n");
  EXPECT_GT(Tally("THREE.Q_R", false, 1000).read_twice, 0);
  EXPECT_EQ(Tally("THREE.Q_R", true, 1000).read_twice, 0);
}

// Words that share or touch a cell get different band colours: on the first seeds
// of a list whose words cross, every touching pair differs.
TEST_F(BalancedTest, TouchingWordsOfBuiltPuzzlesGetDifferentBands) {
  CopyList("SPORTS.Q_R");
  batch::LoadPuzzleList("SPORTS.Q_R");
  model::ProgramState& s = model::state();
  int shared = 0;  // pairs of words sharing a cell
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    ASSERT_EQ(batch::BuildBatchPuzzle({}, seed), batch::BuildResult::kBuilt);
    std::vector<model::WordSpan> spans;
    for (int w = 1; w <= s.hidden.count; ++w) {
      const model::WordPlace& place = s.grid.place(w);
      spans.push_back(
          {place.row, place.col, place.direction, static_cast<int>(s.hidden.words[w].size())});
    }
    const std::vector<int> colours = model::BandColours(spans);
    for (size_t a = 0; a < spans.size(); ++a) {
      for (size_t b = a + 1; b < spans.size(); ++b) {
        if (!model::Touching(spans[a], spans[b])) continue;
        EXPECT_NE(colours[a], colours[b]) << "seed " << seed << " words " << a << ", " << b;
        for (int i = 0; i < spans[a].length; ++i) {
          for (int j = 0; j < spans[b].length; ++j) {
            shared += model::CellOf(spans[a], i) == model::CellOf(spans[b], j);
          }
        }
      }
    }
  }
  EXPECT_GT(shared, 0);
}

}  // namespace
