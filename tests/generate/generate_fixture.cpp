// The generation tests' shared set-up.
#include "generate_fixture.h"

#include <gtest/gtest.h>

#include "console/random.h"
#include "generate/progress_panel.h"
#include "model/filler.h"
#include "model/puzzle.h"

namespace generate_test {
namespace {

model::PlacementCounters last_counters;

// The build screen's key poll and nothing of its drawing.
class KeyPoll : public model::PlacementObserver {
 public:
  bool BreakRequested() override { return generate::EscPending(); }
};

}  // namespace

// Runs the placer on the state's puzzle with the build screen's key poll, and keeps
// its counters.
template <typename Run>
model::PassResult RunPlacer(Run run) {
  model::ProgramState& s = model::state();
  KeyPoll poll;
  model::Placer placer(s.grid, s.hidden, s.rules, console::Generator(), poll);
  model::PassResult result = run(placer, s.attempt_budget);
  last_counters = placer.counters();
  return result;
}

model::PassResult PlaceAllWords() {
  return RunPlacer([](model::Placer& placer, int& budget) { return placer.PlaceAllWords(budget); });
}

model::PassResult PlaceWithPasses() {
  return RunPlacer(
      [](model::Placer& placer, int& budget) { return placer.PlaceWithPasses(budget); });
}

const model::PlacementCounters& Counters() { return last_counters; }

void CompleteGrid(std::string_view message) {
  model::ProgramState& s = model::state();
  model::CompleteGrid(s.grid, console::Generator(), message);
  model::SetRowTexts(s);
}

void SetWords(std::initializer_list<const char*> words, int side) {
  model::ProgramState& s = model::state();
  s.selected_count = 0;
  s.selected_letters = 0;
  for (const char* w : words) {
    s.puzzle_words[++s.selected_count] = w;
    s.selected_letters += static_cast<int>(std::string(w).size());
  }
  s.grid_span = side - 1;
}

std::vector<Placement> FindWord(const std::string& word) {
  const model::ProgramState& s = model::state();
  const int n = s.grid_side;
  const int len = static_cast<int>(word.size());
  std::vector<Placement> found;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (int d = 1; d <= 8; ++d) {
        const model::Direction& step = model::kDirections[d];
        int er = r + step.row_step * (len - 1);
        int ec = c + step.col_step * (len - 1);
        if (er < 0 || er >= n || ec < 0 || ec >= n) continue;
        bool reads = true;
        for (int k = 0; k < len && reads; ++k) {
          int cell = s.grid.at(r + k * step.row_step, c + k * step.col_step);
          reads = cell == static_cast<unsigned char>(word[k]);
        }
        if (reads) found.push_back({r, c, d});
      }
    }
  }
  return found;
}

std::vector<std::string> GridRows() {
  const model::ProgramState& s = model::state();
  std::vector<std::string> rows;
  for (int r = 0; r < s.grid.height(); ++r) {
    std::string row;
    for (int c = 0; c < s.grid.width(); ++c) row += static_cast<char>(s.grid.at(r, c));
    rows.push_back(row);
  }
  return rows;
}

void SetGridRows(const std::vector<std::string>& rows) {
  model::ProgramState& s = model::state();
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      s.grid.at(static_cast<int>(r), static_cast<int>(c)) = static_cast<model::Letter>(rows[r][c]);
    }
  }
}

bool ReadPinnedBuild(std::istream& in, int side, PinnedBuild& build) {
  if (!(in >> build.seed >> build.passes >> build.candidates)) return false;
  build.rows.resize(side);
  for (std::string& row : build.rows) in >> row;
  return static_cast<bool>(in);
}

std::vector<std::string> BuildPinned(const PinnedBuild& pin) {
  console::SeedRandom(pin.seed);
  model::PreparePuzzle(model::state());
  EXPECT_EQ(PlaceWithPasses(), model::PassResult::kPlaced);
  CompleteGrid();
  EXPECT_EQ(Counters().passes, pin.passes);
  EXPECT_EQ(Counters().candidates, pin.candidates);
  return GridRows();
}

}  // namespace generate_test
