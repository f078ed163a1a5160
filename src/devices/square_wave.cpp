// The square-wave synthesis: the phase runs on from one buffer to the next, the
// sample clock keeps the lengths of a run of tones from drifting.
#include "devices/square_wave.h"

#include <algorithm>
#include <cmath>

namespace devices {

ToneWave StartTone(SampleClock& clock, int hz, double seconds) {
  double exact = std::max(0.0, seconds) * clock.rate + clock.owed;
  int length = static_cast<int>(std::lround(exact));
  clock.owed = exact - length;
  ToneWave tone;
  tone.rate = clock.rate;
  tone.hz = hz > 0 && 2 * hz < clock.rate ? hz : 0;
  tone.length = length;
  return tone;
}

int NextSamples(ToneWave& tone, std::span<std::int16_t> out) {
  int count = std::min(tone.length - tone.done, static_cast<int>(out.size()));
  if (tone.hz == 0) {
    std::fill_n(out.begin(), count, std::int16_t{0});
    tone.done += count;
    return count;
  }
  double step = static_cast<double>(tone.hz) / tone.rate;
  double ramp = std::max(1.0, kRampSeconds * tone.rate);
  for (int i = 0; i < count; ++i, ++tone.done) {
    // The gain climbs over the first samples and falls over the last ones.
    double from_end = std::min(tone.done + 1, tone.length - tone.done);
    double gain = std::min(1.0, from_end / (ramp + 1));
    double level = tone.phase < 0.5 ? kToneLevel : -kToneLevel;
    out[i] = static_cast<std::int16_t>(std::lround(level * gain));
    tone.phase += step;
    if (tone.phase >= 1) tone.phase -= 1;
  }
  return count;
}

}  // namespace devices
