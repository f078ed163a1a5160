// The square-wave synthesis, sample by sample: frequency, length, the phase across
// buffers, tones back to back and tones shorter than a buffer.
#include "devices/square_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "support/wav_tones.h"

namespace {

using devices::NextSamples;
using devices::SampleClock;
using devices::StartTone;
using devices::ToneWave;
using testing_support::HeardTone;
using testing_support::SplitTones;

// All the samples of a tone, taken buffer by buffer of the given size.
std::vector<std::int16_t> Render(ToneWave tone, size_t buffer) {
  std::vector<std::int16_t> samples;
  std::vector<std::int16_t> chunk(buffer);
  for (int n = NextSamples(tone, chunk); n > 0; n = NextSamples(tone, chunk)) {
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + n);
  }
  return samples;
}

TEST(SquareWaveTest, FrequencyAndLengthOfSingleTones) {
  struct Case {
    int rate, hz;
    double seconds;
  } cases[] = {
      {48000, 350, 1 / 18.2}, {48000, 40, 1 / 18.2},  {48000, 850, 2 / 18.2},
      {44100, 90, 3 / 18.2},  {44100, 930, 1 / 18.2}, {44100, 800, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz at " << c.rate);
    SampleClock clock{c.rate};
    std::vector<std::int16_t> samples = Render(StartTone(clock, c.hz, c.seconds), 512);
    ASSERT_EQ(static_cast<long>(samples.size()), std::lround(c.seconds * c.rate));
    std::vector<HeardTone> heard = SplitTones(samples, c.rate);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].hz, c.hz, 0.002 * c.hz);
    EXPECT_NEAR(heard[0].seconds, c.seconds, 0.0012);
    // A quarter of full scale, starting upwards, ramped in and out.
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_EQ(peak, devices::kToneLevel);
    EXPECT_GT(samples.front(), 0);
    EXPECT_LT(std::abs(samples.front()), devices::kToneLevel / 8);
    EXPECT_LT(std::abs(samples.back()), devices::kToneLevel / 8);
  }
}

TEST(SquareWaveTest, ThePhaseRunsOnAcrossBuffers) {
  SampleClock clock{44100};
  ToneWave tone = StartTone(clock, 937, 0.2);
  std::vector<std::int16_t> whole = Render(tone, 1 << 16);
  ASSERT_EQ(whole.size(), 8820u);
  for (size_t buffer : {1u, 7u, 100u, 441u, 512u}) {
    EXPECT_EQ(Render(tone, buffer), whole) << "buffers of " << buffer;
  }
}

TEST(SquareWaveTest, TonesBackToBackKeepTheirLengthsWithoutAGapOrAClick) {
  // The completion signal's first seven tones, one tick each.
  SampleClock clock{48000};
  std::vector<std::int16_t> samples;
  std::vector<size_t> joins;
  for (int hz = 200; hz <= 530; hz += 55) {
    std::vector<std::int16_t> tone = Render(StartTone(clock, hz, 1 / 18.2), 512);
    joins.push_back(samples.size());
    samples.insert(samples.end(), tone.begin(), tone.end());
  }
  // 2637.36 samples a tick: the lengths alternate so the run does not drift.
  EXPECT_EQ(static_cast<long>(samples.size()), std::lround(7 / 18.2 * 48000));
  for (size_t k = 1; k < joins.size(); ++k) {
    size_t j = joins[k];
    EXPECT_NE(samples[j - 1], 0) << "a gap before tone " << k;
    EXPECT_NE(samples[j], 0) << "a gap at tone " << k;
    EXPECT_LT(std::abs(samples[j] - samples[j - 1]), devices::kToneLevel / 8) << "a click";
  }
  std::vector<HeardTone> heard = SplitTones(samples, 48000);
  ASSERT_EQ(heard.size(), 7u);
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(heard[k].hz, 200 + 55 * k, 2) << k;
}

TEST(SquareWaveTest, AToneShorterThanOneBufferEndsWithinIt) {
  SampleClock clock{48000};
  ToneWave tone = StartTone(clock, 500, 100 / 48000.0);
  std::vector<std::int16_t> buffer(512, 77);
  EXPECT_EQ(NextSamples(tone, buffer), 100);
  EXPECT_EQ(buffer[100], 77) << "written past the tone's end";
  EXPECT_EQ(NextSamples(tone, buffer), 0);
  // Ramped in and out within the buffer, full in between.
  EXPECT_LT(std::abs(buffer[0]), devices::kToneLevel / 8);
  EXPECT_EQ(std::abs(buffer[49]), devices::kToneLevel);
  EXPECT_LT(std::abs(buffer[99]), devices::kToneLevel / 8);
}

TEST(SquareWaveTest, NoFrequencyOrOneTooHighForTheRateIsSilenceOfTheSameLength) {
  for (int hz : {0, -5, 24000, 30000}) {
    SampleClock clock{48000};
    std::vector<std::int16_t> samples = Render(StartTone(clock, hz, 0.1), 512);
    EXPECT_EQ(samples, std::vector<std::int16_t>(4800, 0)) << hz << " Hz";
  }
}

}  // namespace
