// The save of a puzzle in play: the largest game (a 21x21 grid, 60 words of 12
// letters) put in its text form and written whole into a state folder, as after each
// found word. The time per save is the figure.
#include <benchmark/benchmark.h>

#include <string>

#include "e2e/harness.h"
#include "play/game_files.h"
#include "play/saved_game.h"
#include "play/state.h"

namespace {

play::SavedGame LargestGame() {
  play::SavedGame g;
  g.list_name = "ANIMALS ";
  g.width = g.height = 21;
  for (int r = 0; r < g.height; ++r) {
    g.rows.emplace_back(21, static_cast<char>('A' + r));
    g.marks.emplace_back(21, play::kWordCell);
  }
  for (int w = 0; w < 60; ++w) g.words.push_back({std::string(12, 'A'), w % 9, 0, 7, w % 2 == 0});
  g.seconds = 754;
  g.hints = 3;
  return g;
}

void BM_SaveGame(benchmark::State& state) {
  play::ResetState();
  play::state().state_folder = e2e::MakeTempDir() + "/quillorama";
  const play::SavedGame game = LargestGame();
  for (auto _ : state) {
    if (!play::WriteSave(game)) state.SkipWithError("the save failed");
  }
  play::ResetState();
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

}  // namespace
