// Figures of the sound path, with ALSA's file plugin over the null device standing in
// for a sound card: how long each tone of the completion signal and the fanfare lasts
// as the device receives it and as the console times it, and how soon a tone reaches
// the device.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "console/events.h"
#include "console/keyboard.h"
#include "devices/sound.h"
#include "e2e/harness.h"
#include "generate/progress_panel.h"
#include "support/wav_tones.h"
#include "terminal/backend.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// A backend with the real clock and no screen, whose tones go to the sound player;
// it notes when each tone was asked for and how long it is.
class PlayingBackend : public terminal::Backend {
 public:
  void Present(const terminal::Page&, const terminal::CursorState&) override {}
  int ReadKey(int timeout_ms, bool) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
    return terminal::kNoKey;
  }
  double Now() override { return Seconds(Clock::now()); }
  void Tone(int hz, double seconds) override {
    asked.push_back(Now());
    lengths.push_back(seconds);
    devices::SoundTone(hz, seconds);
  }
  void Beep() override { devices::SoundBeep(); }

  std::vector<double> asked;
  std::vector<double> lengths;
};

// Starts the player on a file plugin writing path and waits until it is open.
bool StartRecorder(const std::string& path) {
  devices::StartSound("file:FILE=" + path + ",FORMAT=wav");
  while (devices::CurrentSoundStatus() == devices::SoundStatus::kOpening) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return devices::CurrentSoundStatus() == devices::SoundStatus::kOpen;
}

// The fanfare's four runs of one-tick tones.
void Fanfare() {
  struct Run {
    int start, step, top;
  } runs[] = {{200, 75, 550}, {100, 85, 400}, {200, 60, 650}, {300, 70, 950}};
  for (const Run& run : runs) {
    for (int hz = run.start; hz <= run.top; hz += run.step) console::Tone(hz, 1);
  }
}

// Millisecond errors of each tone's length: as the console timed it (from one tone
// to the next, the last to the melody's end) and as the device received it (from the
// start of one tone to the next in the recording).
void BM_ToneLengths(benchmark::State& state) {
  for (auto _ : state) {
    std::string path = e2e::MakeTempDir() + "/tones.wav";
    if (!StartRecorder(path)) {
      state.SkipWithError("the recording device did not open");
      return;
    }
    PlayingBackend backend;
    console::InstallBackend(&backend);
    std::vector<size_t> melody_ends;
    std::vector<double> ended;
    generate::CompletionSignal();
    ended.push_back(backend.Now());
    melody_ends.push_back(backend.asked.size());
    console::Sleep(1);
    Fanfare();
    ended.push_back(backend.Now());
    melody_ends.push_back(backend.asked.size());
    devices::StopSound();
    console::InstallBackend(nullptr);

    double console_error = 0;
    double drift = 0;
    for (size_t k = 0, melody = 0, first = 0; k < backend.asked.size(); ++k) {
      bool last = k + 1 == melody_ends[melody];
      double next = last ? ended[melody] : backend.asked[k + 1];
      console_error =
          std::max(console_error, std::abs(next - backend.asked[k] - backend.lengths[k]));
      if (last) {
        double nominal = 0;
        for (size_t i = first; i <= k; ++i) nominal += backend.lengths[i];
        drift = std::max(drift, std::abs(ended[melody] - backend.asked[first] - nominal));
        first = k + 1;
        ++melody;
      }
    }
    testing_support::Recording wav = testing_support::ReadWav(path);
    std::vector<testing_support::HeardTone> heard =
        testing_support::SplitTones(wav.samples, wav.rate);
    if (heard.size() != backend.lengths.size()) {
      state.SkipWithError("the recording holds another number of tones");
      return;
    }
    double device_error = 0;
    for (size_t k = 0; k + 1 < heard.size(); ++k) {
      double length = heard[k + 1].start - heard[k].start;
      device_error = std::max(device_error, std::abs(length - backend.lengths[k]));
    }
    state.counters["tones"] = static_cast<double>(heard.size());
    state.counters["console_len_err_ms"] = console_error * 1000;
    state.counters["console_drift_ms"] = drift * 1000;
    state.counters["device_len_err_ms"] = device_error * 1000;
  }
}
BENCHMARK(BM_ToneLengths)->Iterations(1)->Unit(benchmark::kSecond);

// From the request of a long tone on an open, idle device until the file plugin has
// written its first buffer (the lead-in silence and the tone's start); and the time
// the device took to open.
void BM_FirstTone(benchmark::State& state) {
  std::vector<double> delays;
  std::vector<double> opens;
  std::string dir = e2e::MakeTempDir();
  for (auto _ : state) {
    std::string path = dir + "/tones" + std::to_string(delays.size()) + ".wav";
    auto opening = Clock::now();
    if (!StartRecorder(path)) {
      state.SkipWithError("the recording device did not open");
      return;
    }
    auto asked = Clock::now();
    devices::SoundTone(440, 0.5);
    struct stat st {};
    while (stat(path.c_str(), &st) != 0 || st.st_size <= 44) {
      if (Clock::now() - asked > std::chrono::seconds(1)) break;
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    delays.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
    opens.push_back(std::chrono::duration<double, std::milli>(asked - opening).count());
    devices::StopSound();
  }
  std::sort(delays.begin(), delays.end());
  std::sort(opens.begin(), opens.end());
  state.counters["first_buffer_ms_median"] = delays[delays.size() / 2];
  state.counters["first_buffer_ms_max"] = delays.back();
  state.counters["open_ms_median"] = opens[opens.size() / 2];
}
BENCHMARK(BM_FirstTone)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
