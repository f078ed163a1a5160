// The time a print takes through a real print scheduler: from ENTER at the print
// prompt to the scheduler accepting the job's document, and to its backend holding
// the bytes. The scheduler is a private one, started for the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "e2e/harness.h"
#include "e2e/journeys.h"
#include "e2e/print_server.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCopies = 11;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Polls done every 0.2 ms until it holds; false after ten seconds from start.
template <class Done>
bool WaitFor(Done done, Clock::time_point start) {
  while (!done()) {
    if (Clock::now() - start > std::chrono::seconds(10)) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void BM_PrintEnterToJob(benchmark::State& state) {
  for (auto _ : state) {
    e2e::PrintServer server;
    if (!server.Start()) {
      state.SkipWithError("the print scheduler did not start");
      return;
    }
    e2e::Session session("", server.Env());
    e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE"});
    session.SendKey(e2e::NamedKey::kF4);
    if (!session.WaitForText("PRESS <RETURN> TO PRINT")) {
      state.SkipWithError("no print prompt");
      return;
    }
    std::vector<double> accepted;
    std::vector<double> printed;
    for (int copy = 1; copy <= kCopies; ++copy) {
      Clock::time_point start = Clock::now();
      session.SendKey(e2e::NamedKey::kEnter);
      if (!WaitFor([&] { return server.AcceptedDocuments() >= copy; }, start)) {
        state.SkipWithError("the scheduler never accepted a copy");
        return;
      }
      accepted.push_back(Ms(Clock::now() - start));
      if (!WaitFor([&] { return server.Jobs().size() >= static_cast<size_t>(copy); }, start)) {
        state.SkipWithError("a copy never reached the backend");
        return;
      }
      printed.push_back(Ms(Clock::now() - start));
    }
    state.counters["enter_to_accepted_ms"] = Median(accepted);
    state.counters["enter_to_backend_ms"] = Median(printed);
  }
}
BENCHMARK(BM_PrintEnterToJob)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
