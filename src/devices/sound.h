// The sound player: tones played through an ALSA PCM on a thread of its own, so that
// opening the device, its latency and its failures never hold the program up. The
// console keeps each tone's time by its own clock; the player only makes it heard.
#pragma once

#include <string>

#include "terminal/tone_output.h"

namespace devices {

enum class SoundStatus {
  kOpening,  // the device is being opened; tones queue meanwhile
  kOpen,     // tones play
  kSilent,   // no device, it failed, or the player is stopped: tones are dropped
};

// Starts the player, which opens the named PCM ("default" for the program). ALSA's
// own error messages are silenced first, for good.
void StartSound(const std::string& pcm_name);

// Queues a tone of hz for seconds; false when the player is silent.
bool SoundTone(int hz, double seconds);

// Queues the beep (800 Hz for a quarter of a second) when a device is open; false
// otherwise, and the caller rings the terminal's bell instead.
bool SoundBeep();

SoundStatus CurrentSoundStatus();

// Plays out what is queued, drains and closes the device and ends the thread;
// gives up waiting after a second. Safe to call more than once.
void StopSound();

// The player as the terminal backend hears it: started on the named PCM when made,
// stopped when it goes.
class SoundPlayer : public terminal::ToneOutput {
 public:
  explicit SoundPlayer(const std::string& pcm_name) { StartSound(pcm_name); }
  ~SoundPlayer() override { StopSound(); }
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  bool Tone(int hz, double seconds) override { return SoundTone(hz, seconds); }
  bool Beep() override { return SoundBeep(); }
  void Stop() override { StopSound(); }
};

}  // namespace devices
