// Batch puzzles. The placement runs on the model alone, in the record and with the
// generator of its own build, so builds may run side by side; its observer breaks the
// run at the first key poll after the time allowed is up, so a search that cannot
// succeed ends as a user break would.
#include "batch/batch_puzzle.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "console/random.h"
#include "devices/disk.h"
#include "model/fair_fill.h"
#include "model/filler.h"
#include "model/letter_table.h"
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

// A batch run's placement observer: draws nothing and breaks once the time is up.
class Deadline : public model::PlacementObserver {
 public:
  explicit Deadline(int timeout_seconds)
      : clock_(g_clock), start_(clock_()), timeout_(timeout_seconds) {}
  bool BreakRequested() override { return clock_() - start_ >= timeout_; }

 private:
  BatchClock clock_;
  double start_;
  double timeout_;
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

model::SkippedItems LoadPuzzleList(const std::string& path, ListClues* clues) {
  model::SetStartValues();
  model::ProgramState& s = model::state();
  const std::string bytes = devices::ReadFileBytes(path);
  model::SkippedItems skipped;
  // A word file is never read as a clue list, whatever its items hold.
  const bool word_file = terminal::Upper(path).ends_with("." + std::string(model::kWordFileExt));
  if (!word_file && model::IsClueList(bytes)) {
    model::ClueList list = model::ReadClueList(bytes);
    std::string words;
    for (const model::Clue& clue : list.clues) words += "\"" + clue.word + "\"\r\n";
    model::LoadWords(words);
    skipped = list.skipped;
    if (clues) *clues = {true, std::move(list)};
  } else {
    skipped = model::LoadWords(bytes);
    if (clues) *clues = {};
  }
  s.file_name = TitleName(path);
  model::SortWords(s.word_list, s.word_count);
  return skipped;
}

std::string CheckListBounds(const BatchOptions& options) {
  const model::ProgramState& s = model::state();
  if (options.side != 0 && options.side < s.min_side && s.outline.IsSquare()) {
    return "--side must be a number from " + std::to_string(s.min_side) + " to " +
           std::to_string(model::kLargestSide) + " for this list";
  }
  if (options.select > s.word_count) {
    return "--select must be a number from 1 to " + std::to_string(s.word_count) + " for this list";
  }
  return "";
}

std::string MessageLetters(std::string_view message) {
  const model::ProgramState& s = model::state();
  const model::LanguageProfile profile = s.profile ? *s.profile : model::GenericProfile();
  std::string codes;
  for (const std::string& letter : model::PuzzleLetters(message, profile)) {
    if (model::Letter code = model::LetterCode(letter); code != model::kNoCell) {
      codes += static_cast<char>(code);
    }
  }
  return codes;
}

std::string UnfitReason(const model::ProgramState& s) {
  const model::ListNeeds needs{s.selected_letters, s.average_len, s.max_word_len, s.rules};
  return model::UnfitReason(s.outline, s.grid_side, needs);
}

std::string UnfitReasonFor(const BatchOptions& options, std::uint32_t seed) {
  model::ProgramState s = model::state();
  console::RandomSource random(seed);
  SelectPuzzleWords(s, options.select, random);
  if (options.side != 0) s.grid_span = options.side - 1;
  model::PreparePuzzle(s);
  return UnfitReason(s);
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
  if (!UnfitReason(s).empty()) return BuildResult::kUnfit;
  model::Placer placer(s.grid, s.hidden, s.rules, random, deadline);
  BuildResult result = BuildResult::kOutOfTime;
  const int tries =
      s.rules.balanced ? std::max(kRoomTries, model::kFairPlacementTries) : kRoomTries;
  for (int tried = 1; tried <= tries; ++tried) {
    if (placer.PlaceWithPasses(s.attempt_budget) != model::PassResult::kPlaced) {
      result = BuildResult::kOutOfTime;
      break;
    }
    result = s.grid.EmptyCount() < needed ? BuildResult::kNoRoom : BuildResult::kBuilt;
    if (result != BuildResult::kBuilt) continue;
    model::CompleteGrid(s.grid, random, letters, nullptr, &s.filler);
    // The fair placement places again while a word reads twice on words' letters alone.
    if (!s.rules.balanced || tried == tries ||
        model::BreakSecondReadings(s.grid, s.hidden, random, needed, nullptr, &s.filler)) {
      break;
    }
  }
  if (result == BuildResult::kBuilt) model::SetRowTexts(s);
  return result;
}

}  // namespace batch
