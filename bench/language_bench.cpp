// Lists beyond A to Z: 100 batch puzzles of a German 20-word list of ten letters
// beside the A to Z list of the same shape, through the real program, and the peak
// memory of the full-screen program showing a German puzzle.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "e2e/journeys.h"
#include "support/bench_lists.h"
#include "support/run_program.h"

namespace {

// The folder of lists/: bench/ of the source tree, unless QUILLORAMA_WORKLOADS names
// another.
std::string ListsDir() {
  const char* dir = std::getenv("QUILLORAMA_WORKLOADS");
  return std::string(dir ? dir : QUILLORAMA_WORKLOAD_DIR) + "/lists/";
}

// A fresh folder holding the list as LIST.Q_R.
std::string FolderWith(const std::string& name) {
  const std::string dir = e2e::MakeTempDir();
  testing_support::WriteListFile(dir + "/LIST.Q_R",
                                 testing_support::ReadList(ListsDir() + name + ".txt"));
  return dir;
}

// 100 puzzles from seed 1 at side 16, with --language when one is given.
void LanguagePuzzles(benchmark::State& bench, const std::string& name, const std::string& code) {
  const std::string dir = FolderWith(name);
  std::vector<std::string> args = {"--puzzle", "LIST.Q_R", "--side",  "16",
                                   "--seed",   "1",        "--count", "100"};
  if (!code.empty()) args.insert(args.end(), {"--language", code});
  double seconds = 0;
  for (auto _ : bench) {
    auto start = std::chrono::steady_clock::now();
    testing_support::ProgramResult run = testing_support::RunProgram(QUILLORAMA_BINARY, args, dir);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run.status != 0) bench.SkipWithError(run.err.c_str());
  }
  bench.counters["puzzles_per_s"] = seconds > 0 ? 100 * bench.iterations() / seconds : 0;
}
BENCHMARK_CAPTURE(LanguagePuzzles, w20x10_az, "w20x10", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LanguagePuzzles, de20x10_de, "de20x10", "de")->Unit(benchmark::kMillisecond);

// The full-screen program's peak resident set (VmHWM) once it shows a list's puzzle,
// in MB: the German list with --language de, or the A to Z list of the same shape.
void FullScreenPeak(benchmark::State& bench, const std::string& name, const std::string& code,
                    const std::string& word) {
  std::vector<std::string> args = {"--quiet"};
  if (!code.empty()) args.insert(args.end(), {"--language", code});
  for (auto _ : bench) {
    e2e::Session session(FolderWith(name), {}, QUILLORAMA_BINARY, args);
    if (!e2e::ReachMainMenu(session)) bench.SkipWithError("no main menu");
    session.Type("1");
    session.Settle(300);
    session.SendKey(e2e::NamedKey::kEnter);
    if (!session.WaitForText(word)) bench.SkipWithError("the list did not load");
    session.SendKey(e2e::NamedKey::kEnter);
    if (!session.WaitForText("WORDS FOUND : 0", 30000)) bench.SkipWithError("no puzzle");
    std::ifstream status("/proc/" + std::to_string(session.pid()) + "/status");
    double peak_kb = 0;
    for (std::string field; status >> field;) {
      if (field == "VmHWM:") status >> peak_kb;
    }
    bench.counters["peak_rss_mb"] = peak_kb / 1024;
  }
}
BENCHMARK_CAPTURE(FullScreenPeak, w20x10_az, "w20x10", "", "LUMBERYARD")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FullScreenPeak, de20x10_de, "de20x10", "de", "FÄHRTICKET")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
