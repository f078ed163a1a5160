// Batch puzzles. The placement runs on the model alone, in the record and with the
// generator of its own build, so builds may run side by side; its observer breaks the
// run at the first key poll after the time allowed is up, so a search that cannot
// succeed ends as a user break would.
#include "batch/batch_puzzle.h"

#include <chrono>
#include <filesystem>

#include "console/random.h"
#include "devices/disk.h"
#include "model/filler.h"
#include "model/placement.h"
#include "model/puzzle.h"
#include "model/selection.h"
#include "model/sizes.h"
#include "model/state.h"
#include "model/word_file.h"
#include "terminal/text.h"

namespace batch {
namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

BatchClock g_clock = SteadySeconds;

// Placements a message may try for room before it is refused.
constexpr int kRoomTries = 10;

// The clock is read at every this many key polls (a poll comes every 64 candidates,
// some microseconds apart): a reading can cost as much as a few hundred candidates.
constexpr int kPollsPerReading = 16;

// A batch run's placement observer: draws nothing and breaks once the time is up.
class Deadline : public model::PlacementObserver {
 public:
  explicit Deadline(int timeout_seconds)
      : clock_(g_clock), start_(clock_()), timeout_(timeout_seconds) {}
  bool BreakRequested() override {
    if (++polls_ < kPollsPerReading) return false;
    polls_ = 0;
    return clock_() - start_ >= timeout_;
  }

 private:
  BatchClock clock_;
  double start_;
  double timeout_;
  int polls_ = kPollsPerReading - 1;  // polls since the last reading; the first reads
};

// The puzzle words for one puzzle: every word, or a random selection of count words
// drawn from the sorted list by random; sorted as the options panel leaves them.
void SelectPuzzleWords(model::ProgramState& s, int count, console::RandomSource& random) {
  s.puzzle_words = s.word_list;
  s.selected_count = s.word_count;
  if (count > 0 && count < s.word_count) {
    model::DrawRandomSelection(s, count, random);
  } else {
    model::ComputeSizes(s);
  }
  model::SortWords(s.puzzle_words, s.selected_count);
}

}  // namespace

void SetBatchClock(BatchClock clock) { g_clock = clock ? clock : SteadySeconds; }

std::string TitleName(const std::string& path) {
  std::string base = std::filesystem::path(path).stem().string();
  std::string field = model::ListedName(base);
  if (!field.empty()) return field;
  base = terminal::Upper(base);
  if (base.size() < model::kNameWidth) base.resize(model::kNameWidth, ' ');
  return base;
}

model::SkippedItems LoadPuzzleList(const std::string& path) {
  model::SetStartValues();
  model::ProgramState& s = model::state();
  model::SkippedItems skipped = model::LoadWords(devices::ReadFileBytes(path));
  s.file_name = TitleName(path);
  model::SortWords(s.word_list, s.word_count);
  return skipped;
}

std::string CheckListBounds(const BatchOptions& options) {
  const model::ProgramState& s = model::state();
  if (options.side != 0 && options.side < s.min_side) {
    return "--side must be a number from " + std::to_string(s.min_side) + " to " +
           std::to_string(model::kLargestSide) + " for this list";
  }
  if (options.select > s.word_count) {
    return "--select must be a number from 1 to " + std::to_string(s.word_count) + " for this list";
  }
  return "";
}

std::string MessageLetters(std::string_view message) {
  std::string letters;
  for (char c : terminal::Upper(message)) {
    if (c >= 'A' && c <= 'Z') letters += c;
  }
  return letters;
}

BuildResult BuildBatchPuzzle(const BatchOptions& options, std::uint32_t seed,
                             model::ProgramState& s) {
  const std::string letters = MessageLetters(options.message);
  const int needed = static_cast<int>(letters.size());
  Deadline deadline(options.timeout);
  console::RandomSource random(seed);
  SelectPuzzleWords(s, options.select, random);
  if (options.side != 0) s.grid_span = options.side - 1;
  model::PreparePuzzle(s);
  model::Placer placer(s.grid, s.hidden, s.rules, random, deadline);
  BuildResult result = BuildResult::kOutOfTime;
  for (int tries = 0; tries < kRoomTries; ++tries) {
    if (placer.PlaceWithPasses(s.attempt_budget) != model::PassResult::kPlaced) break;
    result = s.grid.EmptyCount() < needed ? BuildResult::kNoRoom : BuildResult::kBuilt;
    if (result == BuildResult::kBuilt) break;
  }
  if (result == BuildResult::kBuilt) {
    model::CompleteGrid(s.grid, random, letters);
    model::SetRowTexts(s);
  }
  return result;
}

}  // namespace batch
