// The ALSA player. Its thread opens the PCM (16-bit mono, near 48 kHz), then sleeps
// on a condition variable until a tone is queued, so an idle program costs nothing.
// A tone that starts from a stopped device is preceded by a few milliseconds of
// silence, which gives the next tone of a melody time to arrive before the device
// runs dry. An underrun is recovered; any other failure closes the device and the
// program goes on silent.
#include "devices/sound.h"

#include <alsa/asoundlib.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "devices/square_wave.h"

namespace devices {
namespace {

constexpr unsigned kWantedRate = 48000;
constexpr unsigned kBufferMicroseconds = 100000;
constexpr unsigned kPeriodMicroseconds = 10000;
constexpr double kLeadInSeconds = 0.010;
constexpr int kBeepHz = 800;
constexpr double kBeepSeconds = 0.25;
constexpr auto kStopWait = std::chrono::seconds(1);

struct Request {
  int hz;
  double seconds;
};

struct Player {
  std::mutex mutex;
  std::condition_variable work;      // a tone was queued, or the player is stopping
  std::condition_variable finished;  // the thread has closed the device
  std::deque<Request> queue;         // tones asked for and not yet written
  SoundStatus status = SoundStatus::kSilent;
  bool stopping = false;  // no more tones taken; the thread plays out and ends
  bool done = true;       // the thread has ended, or never started
  std::thread thread;
};

Player& player() {
  static Player p;
  return p;
}

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Opens the PCM for 16-bit mono playback; the rate is what the device accepts
// nearest to 48 kHz. Null when it cannot be opened or set up. A device that another
// program holds is given up at once rather than waited for; writes then block.
snd_pcm_t* OpenDevice(const std::string& name, unsigned& rate) {
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  snd_pcm_hw_params_t* hw = nullptr;
  snd_pcm_hw_params_alloca(&hw);
  rate = kWantedRate;
  unsigned buffer_us = kBufferMicroseconds;
  unsigned period_us = kPeriodMicroseconds;
  bool ok = snd_pcm_hw_params_any(pcm, hw) >= 0 &&
            snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) >= 0 &&
            snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16) >= 0 &&
            snd_pcm_hw_params_set_channels(pcm, hw, 1) >= 0 &&
            snd_pcm_hw_params_set_rate_near(pcm, hw, &rate, nullptr) >= 0;
  // The buffer and period are wishes: a device that cannot meet them keeps its own.
  if (ok) {
    snd_pcm_hw_params_set_buffer_time_near(pcm, hw, &buffer_us, nullptr);
    snd_pcm_hw_params_set_period_time_near(pcm, hw, &period_us, nullptr);
    ok = snd_pcm_hw_params(pcm, hw) >= 0 && snd_pcm_nonblock(pcm, 0) >= 0;
  }
  if (!ok) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return pcm;
}

// Writes the samples, recovering from an underrun; false when the device failed.
bool Write(snd_pcm_t* pcm, const std::int16_t* samples, int count) {
  while (count > 0) {
    snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples, count);
    if (written < 0) {
      if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) return false;
      continue;
    }
    samples += written;
    count -= static_cast<int>(written);
  }
  return true;
}

// Synthesises the tone into the device buffer by buffer.
bool WriteTone(snd_pcm_t* pcm, ToneWave tone) {
  std::array<std::int16_t, 512> buffer{};
  for (int n = NextSamples(tone, buffer); n > 0; n = NextSamples(tone, buffer)) {
    if (!Write(pcm, buffer.data(), n)) return false;
  }
  return true;
}

// Plays one request; false when the device failed.
bool Play(snd_pcm_t* pcm, SampleClock& clock, const Request& request) {
  snd_pcm_state_t state = snd_pcm_state(pcm);
  if (state == SND_PCM_STATE_XRUN || state == SND_PCM_STATE_SUSPENDED) {
    int err = state == SND_PCM_STATE_XRUN ? -EPIPE : -ESTRPIPE;
    if (snd_pcm_recover(pcm, err, 1) < 0) return false;
  }
  if (state != SND_PCM_STATE_RUNNING) {
    clock.owed = 0;
    if (!WriteTone(pcm, StartTone(clock, 0, kLeadInSeconds))) return false;
  }
  return WriteTone(pcm, StartTone(clock, request.hz, request.seconds));
}

// The player's thread: opens the device, plays what is queued until it is stopped or
// the device fails, then drains and closes it.
void Run(std::string name) {
  Player& p = player();
  unsigned rate = kWantedRate;
  snd_pcm_t* pcm = OpenDevice(name, rate);
  SampleClock clock{static_cast<int>(rate)};
  std::unique_lock lock(p.mutex);
  p.status = pcm ? SoundStatus::kOpen : SoundStatus::kSilent;
  while (pcm) {
    p.work.wait(lock, [&] { return p.stopping || !p.queue.empty(); });
    if (p.queue.empty()) break;
    Request request = p.queue.front();
    p.queue.pop_front();
    lock.unlock();
    bool played = Play(pcm, clock, request);
    lock.lock();
    if (!played) {
      snd_pcm_close(pcm);
      pcm = nullptr;
      p.status = SoundStatus::kSilent;
    }
  }
  p.queue.clear();
  lock.unlock();
  if (pcm) {
    snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
  }
  lock.lock();
  p.status = SoundStatus::kSilent;
  p.done = true;
  p.finished.notify_all();
}

// Queues a request unless the player is silent (or, for only_when_open, still opening).
bool Queue(const Request& request, bool only_when_open) {
  Player& p = player();
  std::lock_guard lock(p.mutex);
  if (p.stopping || p.status == SoundStatus::kSilent) return false;
  if (only_when_open && p.status != SoundStatus::kOpen) return false;
  p.queue.push_back(request);
  p.work.notify_one();
  return true;
}

}  // namespace

void StartSound(const std::string& pcm_name) {
  Player& p = player();
  StopSound();
  snd_lib_error_set_handler(IgnoreAlsaError);
  {
    std::lock_guard lock(p.mutex);
    p.status = SoundStatus::kOpening;
    p.stopping = false;
    p.done = false;
  }
  // The thread takes no signals but those of a crash: the program's handlers run on
  // the main thread.
  sigset_t blocked;
  sigset_t old;
  sigfillset(&blocked);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&blocked, sig);
  pthread_sigmask(SIG_SETMASK, &blocked, &old);
  p.thread = std::thread(Run, pcm_name);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

bool SoundTone(int hz, double seconds) { return Queue({hz, seconds}, false); }

bool SoundBeep() { return Queue({kBeepHz, kBeepSeconds}, true); }

SoundStatus CurrentSoundStatus() {
  Player& p = player();
  std::lock_guard lock(p.mutex);
  return p.status;
}

void StopSound() {
  Player& p = player();
  if (!p.thread.joinable()) return;
  std::unique_lock lock(p.mutex);
  p.stopping = true;
  p.work.notify_one();
  bool finished = p.finished.wait_for(lock, kStopWait, [&] { return p.done; });
  lock.unlock();
  // A device that hangs in its drain is left behind as the program ends.
  if (finished) {
    p.thread.join();
  } else {
    p.thread.detach();
  }
}

}  // namespace devices
