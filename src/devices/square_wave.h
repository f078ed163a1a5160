// The square-wave synthesis behind the program's tones: 16-bit mono samples at a
// quarter of full scale, each tone starting at the top of its period and ramped in
// and out over half a millisecond so tones follow each other without a click. It
// knows nothing of any device, so it can be tested sample by sample.
#pragma once

#include <cstdint>
#include <span>

namespace devices {

// A quarter of full scale.
constexpr int kToneLevel = 8192;
// The ramp at each end of a tone.
constexpr double kRampSeconds = 0.0005;

// One tone being synthesised, in samples at rate.
struct ToneWave {
  int rate = 48000;  // samples per second
  int hz = 0;        // 0 (or at or above half the rate): silence
  int length = 0;    // samples in the whole tone
  int done = 0;      // samples produced so far
  double phase = 0;  // place in the period, 0 <= phase < 1
};

// Carries the fraction of a sample left over by one tone into the next, so that a
// run of tones lasts as long as their lengths add up to.
struct SampleClock {
  int rate = 48000;
  double owed = 0;  // -0.5 < owed <= 0.5 samples
};

// A tone of hz for seconds, its length rounded on the running sample clock.
ToneWave StartTone(SampleClock& clock, int hz, double seconds);

// Fills out with the tone's next samples and returns how many it wrote: all of out
// while the tone lasts, fewer at its end, 0 once it is over.
int NextSamples(ToneWave& tone, std::span<std::int16_t> out);

}  // namespace devices
