// Batch puzzles. The run happens on a backend that owns no terminal: it presents
// nothing, never waits, plays no sound, and answers the placement's key poll with
// ESC once the time allowed is up, so the placement's own user break ends a search
// that cannot succeed.
#include "batch/batch_puzzle.h"

#include <chrono>
#include <filesystem>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/random.h"
#include "devices/disk.h"
#include "files/listing.h"
#include "files/word_file.h"
#include "generate/filler.h"
#include "generate/placement.h"
#include "model/sizes.h"
#include "model/state.h"
#include "options/random_select.h"
#include "terminal/backend.h"
#include "terminal/text.h"
#include "widgets/widgets.h"

namespace batch {
namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

BatchClock g_clock = SteadySeconds;

// Placements a message may try for room before it is refused.
constexpr int kRoomTries = 10;

// The console's backend during a batch puzzle: a clock from the puzzle's start and no
// input but the ESC that ends the time allowed.
class HeadlessBackend : public terminal::Backend {
 public:
  explicit HeadlessBackend(int timeout_seconds)
      : clock_(g_clock), start_(clock_()), timeout_(timeout_seconds) {}

  void Present(const terminal::Page&, const terminal::CursorState&) override {}
  // ESC once, as soon as the time is up.
  int ReadKey(int, bool) override {
    if (timed_out_ || Now() < timeout_) return terminal::kNoKey;
    timed_out_ = true;
    return terminal::kEsc;
  }
  double Now() override { return clock_() - start_; }
  void Tone(int, double) override {}
  void Beep() override {}

 private:
  BatchClock clock_;
  double start_;
  double timeout_;
  bool timed_out_ = false;
};

// The puzzle words for one puzzle: every word, or a random selection of count words
// drawn from the sorted list; sorted as the options panel leaves them.
void SelectPuzzleWords(int count) {
  model::ProgramState& s = model::state();
  s.puzzle_words = s.word_list;
  s.selected_count = s.word_count;
  if (count > 0 && count < s.word_count) {
    options::DrawRandomSelection(count);
  } else {
    model::ComputeSizes();
  }
  widgets::SortWords(s.puzzle_words, s.selected_count);
}

}  // namespace

void SetBatchClock(BatchClock clock) { g_clock = clock ? clock : SteadySeconds; }

std::string TitleName(const std::string& path) {
  std::string base = std::filesystem::path(path).stem().string();
  std::string field = files::ListedName(base);
  if (!field.empty()) return field;
  base = terminal::Upper(base);
  if (base.size() < files::kNameWidth) base.resize(files::kNameWidth, ' ');
  return base;
}

files::SkippedItems LoadPuzzleList(const std::string& path) {
  model::SetStartValues();
  model::ProgramState& s = model::state();
  files::SkippedItems skipped = files::LoadWords(devices::ReadFileBytes(path));
  s.file_name = TitleName(path);
  widgets::SortWords(s.word_list, s.word_count);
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

BuildResult BuildBatchPuzzle(const BatchOptions& options, std::uint32_t seed) {
  model::ProgramState& s = model::state();
  const std::string letters = MessageLetters(options.message);
  const int needed = static_cast<int>(letters.size());
  HeadlessBackend headless(options.timeout);
  console::InstallBackend(&headless);
  console::ResetKeyboard();
  console::SeedRandom(seed);
  SelectPuzzleWords(options.select);
  if (options.side != 0) s.grid_span = options.side - 1;
  generate::PreparePlacement();
  generate::ClearFillerMarks();
  BuildResult result = BuildResult::kOutOfTime;
  for (int tries = 0; tries < kRoomTries; ++tries) {
    if (generate::PlaceWithPasses(false) != generate::PassResult::kPlaced) break;
    result = generate::EmptyCellCount() < needed ? BuildResult::kNoRoom : BuildResult::kBuilt;
    if (result == BuildResult::kBuilt) break;
  }
  if (result == BuildResult::kBuilt) generate::CompleteGrid(false, letters);
  console::InstallBackend(nullptr);
  return result;
}

std::vector<std::string> AnswerKeyLines(std::string_view message) {
  const model::ProgramState& s = model::state();
  const std::string indent(2 * s.grid_left, ' ');
  std::vector<std::string> lines = {indent, std::string(30, ' ') + "ANSWER KEY", indent};
  for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
    std::string line = indent + std::string(15, ' ');
    for (int k = s.grid_left; k <= s.grid_right; ++k) {
      line += s.filler_mark[y][k] == model::kEmptyCell ? '.' : static_cast<char>(s.grid[y][k]);
      line += ' ';
    }
    lines.push_back(line);
  }
  if (!message.empty()) {
    lines.push_back(indent);
    lines.push_back(indent + std::string(15, ' ') + "MESSAGE: " + terminal::Upper(message));
  }
  return lines;
}

}  // namespace batch
