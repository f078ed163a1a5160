// The batch mode on several cores: the real program builds a workload's puzzles with
// --jobs 1 and with every CPU allowed, and the peak memory of a class set of 10000
// with its keys on every CPU. The speed-up is the one-job time over the time of the
// run on every CPU; `taskset -c 0-N` before the benchmark binary gives the figures for
// N + 1 cores.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "support/bench_lists.h"
#include "support/run_program.h"

namespace {

// A fresh temporary folder holding the workload's list as the word file LIST.Q_R.
std::string JobsListFolder(const std::string& name) {
  const std::string dir = e2e::MakeTempDir();
  testing_support::WriteListFile(
      dir + "/LIST.Q_R",
      testing_support::ReadList(std::string(QUILLORAMA_WORKLOAD_DIR) + "/lists/" + name + ".txt"));
  return dir;
}

// Seconds of one run of the program with args in dir; a failed run ends the benchmark.
double RunSeconds(benchmark::State& bench, const std::vector<std::string>& args,
                  const std::string& dir, long* peak_kb = nullptr) {
  auto start = std::chrono::steady_clock::now();
  testing_support::ProgramResult run = testing_support::RunProgram(QUILLORAMA_BINARY, args, dir);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (run.status != 0) bench.SkipWithError(run.err.c_str());
  if (peak_kb) *peak_kb = run.peak_kb;
  return seconds;
}

// count puzzles of a workload as text, one job against every CPU allowed.
void BatchJobs(benchmark::State& bench, const std::string& name, int side, int count) {
  const std::string dir = JobsListFolder(name);
  const std::vector<std::string> args = {"--puzzle", "LIST.Q_R", "--side",  std::to_string(side),
                                         "--seed",   "1",        "--count", std::to_string(count),
                                         "--output", "OUT.TXT"};
  double one = 0;
  double every = 0;
  for (auto _ : bench) {
    std::vector<std::string> single = args;
    single.insert(single.end(), {"--jobs", "1"});
    one += RunSeconds(bench, single, dir);
    every += RunSeconds(bench, args, dir);
  }
  cpu_set_t cpus;
  sched_getaffinity(0, sizeof cpus, &cpus);
  const double runs = static_cast<double>(bench.iterations());
  bench.counters["cpus"] = CPU_COUNT(&cpus);
  bench.counters["one_job_s"] = one / runs;
  bench.counters["every_cpu_s"] = every / runs;
  bench.counters["speed_up"] = every > 0 ? one / every : 0;
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BatchJobs, w31x12_side21_count400, "w31x12", 21, 400)
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

// The peak memory of 10000 puzzles with their keys on every CPU, as text and as PDF.
void BatchJobsMemory(benchmark::State& bench, const std::string& output) {
  const std::string dir = JobsListFolder("w31x12");
  long peak_kb = 0;
  double seconds = 0;
  for (auto _ : bench) {
    seconds += RunSeconds(bench,
                          {"--puzzle", "LIST.Q_R", "--seed", "1", "--count", "10000", "--key",
                           "--timeout", "86400", "--output", output},
                          dir, &peak_kb);
  }
  bench.counters["run_s"] = seconds / static_cast<double>(bench.iterations());
  bench.counters["peak_rss_mb"] = static_cast<double>(peak_kb) / 1024;
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BatchJobsMemory, w31x12_text, "OUT.TXT")->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BatchJobsMemory, w31x12_pdf, "OUT.PDF")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
