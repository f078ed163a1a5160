// Figures of the terminal backend, measured on the real program in a pseudo-
// terminal: the CPU it uses idle on the main menu, and the bytes the terminal
// receives for the first drawing, for a full redraw and for a key that changes
// nothing. Each runs once; the figures are the counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "e2e/harness.h"

namespace {

constexpr const char* kChoice2 = "(2) ..... CREATE a new puzzle.";

// Nanoseconds of CPU the process has run, from the scheduler's account.
double CpuSeconds(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = 0;
  in >> ns;
  return ns / 1e9;
}

// The process's voluntary context switches: how often it went to sleep.
long Sleeps(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("voluntary_ctxt_switches:")) return std::stol(line.substr(24));
  }
  return -1;
}

// Starts the program and waits until the main menu has been drawn.
void StartOnMenu(e2e::Session& session, benchmark::State& state) {
  if (!session.WaitForTextAt(16, 26, kChoice2)) state.SkipWithError("main menu not shown");
  session.Settle(300);
}

void BM_IdleCpuOnMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    e2e::Session session;
    StartOnMenu(session, state);
    double cpu = CpuSeconds(session.pid());
    long sleeps = Sleeps(session.pid());
    session.Settle(5000);
    state.counters["cpu_s_in_5s"] = CpuSeconds(session.pid()) - cpu;
    state.counters["wakeups_in_5s"] = static_cast<double>(Sleeps(session.pid()) - sleeps);
  }
}
BENCHMARK(BM_IdleCpuOnMainMenu)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MainMenuBytes(benchmark::State& state) {
  for (auto _ : state) {
    e2e::Session session;
    StartOnMenu(session, state);
    state.counters["first_drawing_bytes"] = static_cast<double>(session.BytesReceived());

    // A full redraw: the terminal resized, then back to 80x25.
    session.Resize(26, 80);
    session.Settle(300);
    long before = session.BytesReceived();
    session.Resize(25, 80);
    session.Settle(300);
    state.counters["full_redraw_bytes"] = static_cast<double>(session.BytesReceived() - before);

    before = session.BytesReceived();
    session.Type("x");
    session.Settle(300);
    state.counters["ignored_key_bytes"] = static_cast<double>(session.BytesReceived() - before);
  }
}
BENCHMARK(BM_MainMenuBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
