// Headless puzzle generation: placement with its passes and grid completion, no
// display, over the workloads of bench/ at each list's default and smallest side, and
// across and down only at one and a half times the default side. Each
// puzzle draws from its own fixed seed; the counters give the median milliseconds per
// puzzle, the passes per puzzle and the candidates (start cells and codes that passed
// the bounds test) per second of search. The batch figures run the real program on
// two of the workloads, as text and as PDF sheets. A heart at side 21 and the square
// at the same letter density give the time per cell of a shaped grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/random.h"
#include "e2e/harness.h"
#include "generate/progress_panel.h"
#include "model/directions.h"
#include "model/fair_fill.h"
#include "model/filler.h"
#include "model/grid_outline.h"
#include "model/placement.h"
#include "model/puzzle.h"
#include "model/state.h"
#include "support/bench_lists.h"
#include "support/run_program.h"
#include "support/scripted.h"
#include "terminal/backend.h"

namespace {

using testing_support::LoadWorkload;
using testing_support::ReadList;
using testing_support::Workload;

// The folder of workloads.tsv and lists/: bench/ of the source tree, unless
// QUILLORAMA_WORKLOADS names another.
std::string WorkloadDir() {
  if (const char* dir = std::getenv("QUILLORAMA_WORKLOADS")) return dir;
  return QUILLORAMA_WORKLOAD_DIR;
}

// A workload table that is missing, empty or wrong ends the run: a benchmark that
// silently measured nothing would look like one that passed.
[[noreturn]] void WorkloadError(const std::string& message) {
  std::fprintf(stderr, "quillorama_bench: %s\n", message.c_str());
  std::exit(1);
}

// The build's key poll, drawing nothing: what a headless build polls.
class KeyPoll : public model::PlacementObserver {
 public:
  bool BreakRequested() override { return generate::EscPending(); }
};

void GeneratePuzzles(benchmark::State& bench, const Workload& w) {
  testing_support::ScriptedBackend backend;
  console::InstallBackend(&backend);
  console::ResetKeyboard();
  std::vector<double> ms;
  long passes = 0;
  long candidates = 0;
  double search_seconds = 0;
  std::uint32_t seed = 1;
  for (auto _ : bench) {
    LoadWorkload(w);
    console::SeedRandom(seed++);
    auto start = std::chrono::steady_clock::now();
    model::ProgramState& s = model::state();
    model::PreparePuzzle(s);
    KeyPoll poll;
    model::Placer placer(s.grid, s.hidden, s.rules, console::Generator(), poll);
    placer.PlaceWithPasses(s.attempt_budget);
    auto placed = std::chrono::steady_clock::now();
    model::CompleteGrid(s.grid, console::Generator());
    // The fair placement places again while a word reads twice on words' letters alone.
    for (int tried = 1; w.balanced && tried < model::kFairPlacementTries &&
                        !model::BreakSecondReadings(s.grid, s.hidden, console::Generator(), 0);
         ++tried) {
      placer.PlaceWithPasses(s.attempt_budget);
      model::CompleteGrid(s.grid, console::Generator());
    }
    model::SetRowTexts(s);
    auto done = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(s.grid);
    ms.push_back(std::chrono::duration<double, std::milli>(done - start).count());
    search_seconds += std::chrono::duration<double>(placed - start).count();
    passes += placer.counters().passes;
    candidates += placer.counters().candidates;
  }
  console::InstallBackend(nullptr);
  std::sort(ms.begin(), ms.end());
  double n = static_cast<double>(ms.size());
  bench.counters["mean_ms"] = n > 0 ? std::accumulate(ms.begin(), ms.end(), 0.0) / n : 0;
  bench.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
  bench.counters["p90_ms"] = ms.empty() ? 0 : ms[ms.size() * 9 / 10];
  bench.counters["p99_ms"] = ms.empty() ? 0 : ms[ms.size() * 99 / 100];
  bench.counters["max_ms"] = ms.empty() ? 0 : ms.back();
  bench.counters["passes"] = n > 0 ? passes / n : 0;
  bench.counters["cand_per_s"] = search_seconds > 0 ? candidates / search_seconds : 0;
  bench.counters["side"] = w.side;
  const model::Grid& grid = model::state().grid;
  const int cells = grid.width() * grid.height() - grid.HoleCount();
  bench.counters["cells"] = cells;
  bench.counters["letters"] = model::state().selected_letters;
  bench.counters["median_us_per_cell"] = ms.empty() ? 0 : 1000 * ms[ms.size() / 2] / cells;
}

// Every workload builds the puzzles of seeds 1 to kSeeds, so the mean and the 99th
// percentile rest on enough of the dense list's slow seeds.
constexpr int kSeeds = 2000;

// The dense list's first words holding letters letters: its words in order, the last
// one cut to the letters left.
std::vector<std::string> DenseLetters(const std::vector<std::string>& dense, int letters) {
  std::vector<std::string> words;
  for (const std::string& word : dense) {
    if (letters <= 0) break;
    words.push_back(word.substr(0, static_cast<std::size_t>(letters)));
    letters -= static_cast<int>(words.back().size());
  }
  return words;
}

// A heart at side 21 (293 cells) and the square of the same side at the same letter
// density, their times per cell side by side. The dense list's own density (372
// letters in 441 cells, 0.844) is 247 letters in the heart, where a build takes
// seconds, as twelve letters lie along few of its lines: that row builds 8 seeds. At
// 19 words (228 letters, 0.778) a heart builds in milliseconds; the square at that
// density holds 343 letters (28 words and 7 letters of the 29th, 0.778). 240 letters
// (20 words, 0.819) is the most the letter limit lets a list take into the heart.
void RegisterDenseHeart(const std::string& dir) {
  const std::vector<std::string> dense = ReadList(dir + "/lists/w31x12.txt");
  model::GridOutline heart;
  heart.shape = model::Shape::kHeart;
  struct Row {
    const char* label;
    int letters;
    bool heart;
    int seeds;
  };
  const Row rows[] = {{"Generate/w31x12-heart19/side:21", 228, true, kSeeds},
                      {"Generate/w31x12-square343/side:21", 343, false, kSeeds},
                      {"Generate/w31x12-heart240/side:21", 240, true, 8},
                      {"Generate/w31x12-heart247/side:21", 247, true, 8}};
  for (const Row& row : rows) {
    const Workload w{DenseLetters(dense, row.letters), 21};
    const model::GridOutline outline = row.heart ? heart : model::GridOutline{};
    benchmark::RegisterBenchmark(row.label,
                                 [w, outline](benchmark::State& b) {
                                   model::SetStartOutline(outline);
                                   GeneratePuzzles(b, w);
                                   model::SetStartOutline({});
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(row.seeds);
  }
}

// Registers one benchmark per workload and side from workloads.tsv; each list must
// hold the words and letters its line gives.
bool RegisterWorkloads() {
  std::string dir = WorkloadDir();
  std::string table = dir + "/workloads.tsv";
  std::ifstream tsv(table);
  if (!tsv) WorkloadError("cannot read the workload table " + table);
  int registered = 0;
  for (std::string line; std::getline(tsv, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    int words = 0;
    int letters = 0;
    int default_side = 0;
    int smallest_side = 0;
    if (!(fields >> name >> words >> letters >> default_side >> smallest_side)) {
      WorkloadError(table + ": not a workload line: " + line);
    }
    std::string path = dir + "/lists/" + name + ".txt";
    std::vector<std::string> list = ReadList(path);
    int list_letters = 0;
    for (const std::string& word : list) list_letters += static_cast<int>(word.size());
    if (static_cast<int>(list.size()) != words || list_letters != letters) {
      WorkloadError(path + " holds " + std::to_string(list.size()) + " words of " +
                    std::to_string(list_letters) + " letters; the table says " +
                    std::to_string(words) + " of " + std::to_string(letters));
    }
    std::vector<int> sides{default_side};
    if (smallest_side != default_side) sides.push_back(smallest_side);
    std::vector<Workload> runs;
    for (int side : sides) runs.push_back({list, side});
    // Across and down only, at one and a half times the default side (21 at most).
    runs.push_back({list, std::min(21, default_side * 3 / 2), model::LevelDirections(1)});
    // The fair placement at the default side.
    runs.push_back({list, default_side, model::kAllDirections, 1});
    for (const Workload& w : runs) {
      std::string label = "Generate/" + name +
                          (w.directions == model::kAllDirections ? "" : "/level:1") +
                          (w.balanced ? "/balanced" : "") + "/side:" + std::to_string(w.side);
      benchmark::RegisterBenchmark(label.c_str(),
                                   [w](benchmark::State& b) { GeneratePuzzles(b, w); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(kSeeds);
    }
    ++registered;
  }
  if (registered == 0) WorkloadError("no workloads in " + table);
  RegisterDenseHeart(dir);
  return true;
}

// The computation's key poll on its own: what every fit-tested candidate pays.
void PollKeyNowCost(benchmark::State& bench) {
  testing_support::ScriptedBackend backend;
  console::InstallBackend(&backend);
  console::ResetKeyboard();
  for (auto _ : bench) benchmark::DoNotOptimize(console::PollKeyNow());
  console::InstallBackend(nullptr);
}
BENCHMARK(PollKeyNowCost);

// A keyboard that holds ESC from a given moment on, and no screen.
class EscFromBackend : public terminal::Backend {
 public:
  explicit EscFromBackend(std::chrono::steady_clock::time_point from) : from_(from) {}
  void Present(const terminal::Page&, const terminal::CursorState&) override {}
  int ReadKey(int, bool) override {
    if (sent_ || std::chrono::steady_clock::now() < from_) return terminal::kNoKey;
    sent_ = true;
    return terminal::kEsc;
  }
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from_).count();
  }
  void Tone(int, double) override {}
  void Beep() override {}

 private:
  std::chrono::steady_clock::time_point from_;
  bool sent_ = false;
};

// How soon a search of the dense list breaks off after ESC is typed 1 ms into it:
// the median and the longest time from the key to the placement's return, over the
// seeds whose search was still running then (`breaks` of them).
void EscLatency(benchmark::State& bench) {
  const Workload w{ReadList(WorkloadDir() + "/lists/w31x12.txt"), 21};
  std::vector<double> us;
  std::uint32_t seed = 1;
  for (auto _ : bench) {
    LoadWorkload(w);
    console::SeedRandom(seed++);
    const auto esc = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
    EscFromBackend backend(esc);
    console::InstallBackend(&backend);
    console::ResetKeyboard();
    model::ProgramState& s = model::state();
    model::PreparePuzzle(s);
    KeyPoll poll;
    model::Placer placer(s.grid, s.hidden, s.rules, console::Generator(), poll);
    model::PassResult result = placer.PlaceWithPasses(s.attempt_budget);
    auto end = std::chrono::steady_clock::now();
    console::InstallBackend(nullptr);
    if (result == model::PassResult::kBreak) {
      us.push_back(std::chrono::duration<double, std::micro>(end - esc).count());
    }
  }
  std::sort(us.begin(), us.end());
  bench.counters["breaks"] = static_cast<double>(us.size());
  bench.counters["median_us"] = us.empty() ? 0 : us[us.size() / 2];
  bench.counters["max_us"] = us.empty() ? 0 : us.back();
}
BENCHMARK(EscLatency)->Iterations(500);

// One draw of the random generator: the placement makes three for every random
// candidate.
void RandomDraw(benchmark::State& bench) {
  console::SeedRandom(1);
  for (auto _ : bench) benchmark::DoNotOptimize(console::Random());
}
BENCHMARK(RandomDraw);

// A fresh temporary folder holding the workload's list as the word file LIST.Q_R.
std::string ListFolder(const std::string& name) {
  const std::string dir = e2e::MakeTempDir();
  testing_support::WriteListFile(dir + "/LIST.Q_R",
                                 ReadList(WorkloadDir() + "/lists/" + name + ".txt"));
  return dir;
}

// The batch mode end to end: the real program builds count puzzles of a workload
// (written as a word file) from seed 1 on and writes them to standard output.
void BatchPuzzles(benchmark::State& bench, const std::string& name, int side) {
  const std::string dir = ListFolder(name);
  constexpr int kCount = 100;
  double seconds = 0;
  for (auto _ : bench) {
    auto start = std::chrono::steady_clock::now();
    testing_support::ProgramResult run =
        testing_support::RunProgram(QUILLORAMA_BINARY,
                                    {"--puzzle", "LIST.Q_R", "--side", std::to_string(side),
                                     "--seed", "1", "--count", std::to_string(kCount)},
                                    dir);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run.status != 0) bench.SkipWithError(run.err.c_str());
  }
  bench.counters["puzzles_per_s"] = seconds > 0 ? kCount * bench.iterations() / seconds : 0;
}
BENCHMARK_CAPTURE(BatchPuzzles, w20x10_side16, "w20x10", 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BatchPuzzles, w31x12_side21, "w31x12", 21)->Unit(benchmark::kMillisecond);

// The batch mode's peak memory: 10000 puzzles of a workload written to a file, the
// program's largest resident set read from its rusage.
void BatchMemory(benchmark::State& bench, const std::string& name, int side) {
  const std::string dir = ListFolder(name);
  for (auto _ : bench) {
    testing_support::ProgramResult run = testing_support::RunProgram(
        QUILLORAMA_BINARY,
        {"--puzzle", "LIST.Q_R", "--side", std::to_string(side), "--seed", "1", "--count", "10000",
         "--timeout", "86400", "--output", "OUT.TXT"},
        dir);
    if (run.status != 0) bench.SkipWithError(run.err.c_str());
    bench.counters["peak_rss_mb"] = static_cast<double>(run.peak_kb) / 1024;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BatchMemory, w20x10_side16, "w20x10", 16)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BatchMemory, w31x12_side21, "w31x12", 21)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// PDF sheets end to end: the real program makes count puzzle pages of a workload and
// their answer key pages, from seed 1 on, into a file on A4. The time of a run, the
// file's size and the program's peak memory.
void PdfSheets(benchmark::State& bench, const std::string& name, int side, int count) {
  const std::string dir = ListFolder(name);
  double seconds = 0;
  long peak_kb = 0;
  for (auto _ : bench) {
    auto start = std::chrono::steady_clock::now();
    testing_support::ProgramResult run = testing_support::RunProgram(
        QUILLORAMA_BINARY,
        {"--puzzle", "LIST.Q_R", "--side", std::to_string(side), "--seed", "1", "--count",
         std::to_string(count), "--key", "--paper", "a4", "--output", "class.pdf"},
        dir);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peak_kb = std::max(peak_kb, run.peak_kb);
    if (run.status != 0) bench.SkipWithError(run.err.c_str());
  }
  bench.counters["run_s"] = seconds / static_cast<double>(bench.iterations());
  bench.counters["file_kb"] =
      static_cast<double>(std::filesystem::file_size(dir + "/class.pdf")) / 1024;
  bench.counters["peak_rss_mb"] = static_cast<double>(peak_kb) / 1024;
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(PdfSheets, w20x10_side16_count30, "w20x10", 16, 30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PdfSheets, w20x10_side16_count10000, "w20x10", 16, 10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

const bool kWorkloadsRegistered = RegisterWorkloads();

}  // namespace
