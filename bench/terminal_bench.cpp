// Figures of the terminal backend, measured on the real program in a pseudo-
// terminal: the CPU it uses running the title, idle on the main menu (with and
// without a sound device open, and without mouse reports), idle on the puzzle screen
// with its clock shown and hidden, and in the dialogs of a
// finished puzzle while keys arrive, the title's frame rate, the bytes the terminal
// receives for the first drawing, for a full redraw and for a key that changes
// nothing, and the bytes of a click's redraw against its key's. Each runs once; the
// figures are the counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

constexpr const char* kChoice2 = "(2) ..... CREATE a new puzzle.";

// The files of each of the process's threads under /proc/PID/task.
std::vector<std::string> ThreadFiles(int pid, const char* name) {
  std::vector<std::string> paths;
  std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    paths.push_back(task.path().string() + "/" + name);
  }
  return paths;
}

// Seconds of CPU the process's threads have run, from the scheduler's account.
double CpuSeconds(int pid) {
  double total = 0;
  for (const std::string& path : ThreadFiles(pid, "schedstat")) {
    std::ifstream in(path);
    double ns = 0;
    in >> ns;
    total += ns;
  }
  return total / 1e9;
}

// The voluntary context switches of the process's threads: how often they slept.
long Sleeps(int pid) {
  long total = 0;
  for (const std::string& path : ThreadFiles(pid, "status")) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      if (line.starts_with("voluntary_ctxt_switches:")) total += std::stol(line.substr(24));
    }
  }
  return total;
}

constexpr const char* kTitlePrompt = "Press <SPACEBAR> for introduction";

// Starts the program, ends the title with a key and waits until the main menu has
// been drawn; the bytes received until the key.
long StartOnMenu(e2e::Session& session, benchmark::State& state) {
  if (!session.WaitForTextAt(20, 11, kTitlePrompt, 10000)) state.SkipWithError("no title shown");
  long before_key = session.BytesReceived();
  session.Type("x");
  if (!session.WaitForTextAt(16, 26, kChoice2)) state.SkipWithError("main menu not shown");
  session.Settle(300);
  return before_key;
}

// The cells of the lower banner band, as text: they change with every frame drawn.
std::string LowerBand(e2e::Session& session) {
  std::string band;
  for (int row = 12; row <= 16; ++row) band += session.Row(row);
  return band;
}

void BM_TitleCpu(benchmark::State& state) {
  for (auto _ : state) {
    e2e::Session session;
    if (!session.WaitForTextAt(20, 11, kTitlePrompt, 10000)) state.SkipWithError("no title");
    session.Settle(300);
    double cpu = CpuSeconds(session.pid());
    // Frames drawn: the times the banner was seen to change, read every 5 ms.
    int frames = 0;
    std::string last = LowerBand(session);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      session.Settle(5);
      std::string band = LowerBand(session);
      if (band != last) ++frames;
      last = band;
    }
    state.counters["cpu_s_in_5s"] = CpuSeconds(session.pid()) - cpu;
    state.counters["frames_per_s"] = frames / 5.0;
  }
}
BENCHMARK(BM_TitleCpu)->Iterations(1)->Unit(benchmark::kSecond);

// The CPU the program uses idle on the main menu, started with extra environment
// entries and arguments.
void IdleCpu(benchmark::State& state, const std::vector<std::string>& env,
             const std::vector<std::string>& args = {}) {
  for (auto _ : state) {
    e2e::Session session("", env, "", args);
    StartOnMenu(session, state);
    double cpu = CpuSeconds(session.pid());
    long sleeps = Sleeps(session.pid());
    session.Settle(5000);
    state.counters["cpu_s_in_5s"] = CpuSeconds(session.pid()) - cpu;
    state.counters["wakeups_in_5s"] = static_cast<double>(Sleeps(session.pid()) - sleeps);
  }
}

void BM_IdleCpuOnMainMenu(benchmark::State& state) { IdleCpu(state, {}); }
BENCHMARK(BM_IdleCpuOnMainMenu)->Iterations(1)->Unit(benchmark::kSecond);

// The same with the terminal never asked for mouse reports.
void BM_IdleCpuWithoutMouse(benchmark::State& state) { IdleCpu(state, {}, {"--no-mouse"}); }
BENCHMARK(BM_IdleCpuWithoutMouse)->Iterations(1)->Unit(benchmark::kSecond);

// The same with a sound device open: a HOME whose ALSA configuration makes the
// default device the file plugin over the null device.
void BM_IdleCpuWithSoundOpen(benchmark::State& state) {
  std::string home = e2e::MakeTempDir();
  std::ofstream(home + "/.asoundrc") << "pcm.!default { type file slave.pcm \"null\" file \""
                                     << home << "/tones.wav\" format \"wav\" }\n";
  IdleCpu(state, {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config"});
}
BENCHMARK(BM_IdleCpuWithSoundOpen)->Iterations(1)->Unit(benchmark::kSecond);

// The CPU idle on the puzzle screen of a puzzle just built, with the clock shown
// (ticking once a second) and hidden (as before there was one), counted from a second
// after the screen stands complete.
void IdlePuzzleCpu(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    e2e::Session session("", {}, "", args);
    e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE"});
    session.Settle(1000);
    double cpu = CpuSeconds(session.pid());
    long sleeps = Sleeps(session.pid());
    session.Settle(5000);
    state.counters["cpu_s_in_5s"] = CpuSeconds(session.pid()) - cpu;
    state.counters["wakeups_in_5s"] = static_cast<double>(Sleeps(session.pid()) - sleeps);
  }
}
void BM_IdleCpuOnPuzzleScreen(benchmark::State& state) { IdlePuzzleCpu(state, {}); }
BENCHMARK(BM_IdleCpuOnPuzzleScreen)->Iterations(1)->Unit(benchmark::kSecond);
void BM_IdleCpuOnPuzzleScreenNoTimer(benchmark::State& state) {
  IdlePuzzleCpu(state, {"--no-timer"});
}
BENCHMARK(BM_IdleCpuOnPuzzleScreenNoTimer)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MainMenuBytes(benchmark::State& state) {
  for (auto _ : state) {
    e2e::Session session;
    long before_key = StartOnMenu(session, state);
    state.counters["first_drawing_bytes"] =
        static_cast<double>(session.BytesReceived() - before_key);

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

// The bytes from an input until the screen has settled again.
long BytesOf(e2e::Session& session, const std::function<void()>& input) {
  long before = session.BytesReceived();
  input();
  session.Settle(300);
  return session.BytesReceived() - before;
}

// A click's redraw against its key's: the load menu's highlight moved from the first
// name to the second by Down and by a click on the second name; the first letter of a
// word marked by SPACE on the play cursor's cell and by a click there.
void BM_ClickBytes(benchmark::State& state) {
  for (auto _ : state) {
    e2e::Session menu(e2e::WordDir({"ANT", "BEE", "CAT"}));
    StartOnMenu(menu, state);
    menu.Type("1");
    if (!menu.WaitForTextAt(16, 36, "ANT")) state.SkipWithError("load menu not shown");
    menu.Settle(300);
    // Each measured from the same screen and cursor, after Down and Up.
    for (e2e::NamedKey key : {e2e::NamedKey::kDown, e2e::NamedKey::kUp}) {
      BytesOf(menu, [&] { menu.SendKey(key); });
    }
    state.counters["load_down_key_bytes"] =
        static_cast<double>(BytesOf(menu, [&] { menu.SendKey(e2e::NamedKey::kDown); }));
    BytesOf(menu, [&] { menu.SendKey(e2e::NamedKey::kUp); });
    state.counters["load_click_bytes"] =
        static_cast<double>(BytesOf(menu, [&] { menu.Click(17, 38); }));

    e2e::Session play;
    e2e::StartPuzzle(play, {"CAT", "DOG", "HORSE"});
    e2e::ScreenGrid grid = e2e::ReadGrid(play);
    play.Settle(300);
    state.counters["grid_space_key_bytes"] =
        static_cast<double>(BytesOf(play, [&] { play.SendKey(e2e::NamedKey::kSpace); }));
    play.SendKey(e2e::NamedKey::kEnter);  // a miss of one letter: the cell put back
    play.Settle(600);
    state.counters["grid_click_bytes"] =
        static_cast<double>(BytesOf(play, [&] { play.Click(grid.top, grid.left); }));
  }
}
BENCHMARK(BM_ClickBytes)->Iterations(1)->Unit(benchmark::kMillisecond);

// A dialog of a finished puzzle: how it is reached from the puzzle screen, and the
// keys (as the terminal sends them) that go to it in turn, one every half second,
// leaving it open.
struct Dialog {
  void (*open)(e2e::Session&);
  std::vector<std::string> keys;
};

// A letter the program has no use for, as a keyboard with accents types it.
constexpr const char* kUnusedKey = "\xc3\xa9";
constexpr const char* kBackspace = "\x7f";

// From the puzzle screen back to the options menu, the list still unsaved.
void LeavePuzzle(e2e::Session& session) {
  session.SendKey(e2e::NamedKey::kEsc);
  session.WaitForText("OK TO QUIT BACK TO MENU");
  session.Type("Y");
  session.WaitForText(" 5 Save ");
}

void OpenHelp(e2e::Session& session) {
  session.SendKey(e2e::NamedKey::kF1);
  session.WaitForText(" Press any key ");
}

const Dialog kPrintPrompt{[](e2e::Session& session) {
                            session.SendKey(e2e::NamedKey::kF4);
                            session.WaitForText("PRESS <RETURN> TO PRINT");
                          },
                          {"x"}};
const Dialog kTextName{[](e2e::Session& session) {
                         session.SendKey(e2e::NamedKey::kF5);
                         session.WaitForText(" SAVE PUZZLE AS TEXT ");
                       },
                       {"A", kBackspace}};
const Dialog kTextSaved{[](e2e::Session& session) {
                          session.SendKey(e2e::NamedKey::kF5);
                          session.WaitForText(" SAVE PUZZLE AS TEXT ");
                          session.Type("P1");
                          session.SendKey(e2e::NamedKey::kEnter);
                          session.WaitForText("has been saved sucessfully");
                        },
                        {"x"}};
const Dialog kWordFileName{[](e2e::Session& session) {
                             LeavePuzzle(session);
                             session.Type("5");
                             session.WaitForText(" Please enter the filename. ");
                           },
                           {"A", kBackspace}};
const Dialog kPuzzleHelp{OpenHelp, {kUnusedKey}};
const Dialog kOptionsHelp{[](e2e::Session& session) {
                            LeavePuzzle(session);
                            OpenHelp(session);
                          },
                          {kUnusedKey}};

// The CPU the program uses in 5 s of a dialog opened on a puzzle just built, with a
// key every half second.
void BM_DialogCpu(benchmark::State& state, const Dialog& dialog) {
  for (auto _ : state) {
    e2e::Session session;
    e2e::StartPuzzle(session, {"CAT", "DOG", "HORSE"});
    dialog.open(session);
    session.Settle(300);
    double cpu = CpuSeconds(session.pid());
    for (size_t k = 0; k < 10; ++k) {
      session.Send(dialog.keys[k % dialog.keys.size()]);
      session.Settle(500);
    }
    state.counters["cpu_s_in_5s"] = CpuSeconds(session.pid()) - cpu;
  }
}
BENCHMARK_CAPTURE(BM_DialogCpu, print_prompt, kPrintPrompt)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DialogCpu, text_file_name, kTextName)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DialogCpu, text_file_saved, kTextSaved)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DialogCpu, word_file_name, kWordFileName)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DialogCpu, puzzle_help, kPuzzleHelp)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DialogCpu, options_help, kOptionsHelp)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
