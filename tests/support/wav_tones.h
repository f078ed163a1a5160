// What a sound device was given, read back: the samples of a 16-bit mono WAV file,
// split into the tones they carry, each with its frequency and length.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace testing_support {

struct Recording {
  int rate = 0;
  std::vector<std::int16_t> samples;
};

// Reads the samples to the end of the file: a device still open may not have
// written the data length into the header yet. Fails the test on a bad file.
Recording ReadWav(const std::string& path);

struct HeardTone {
  double hz;       // from the first to the last zero crossing
  double seconds;  // the samples above half the loudest level
  double start;    // seconds from the first sample to the tone's first loud one
};

// Splits the samples into tones: a tone is a run of samples above half the loudest
// level, so the ramps between two tones and any silence part them.
std::vector<HeardTone> SplitTones(std::span<const std::int16_t> samples, int rate);

struct ExpectedTone {
  int hz;
  int ticks;  // of 18.2 a second
};

// Each tone within 2 % of its frequency and 10 % (or 10 ms) of its length, in order.
::testing::AssertionResult TonesMatch(const std::vector<HeardTone>& heard,
                                      const std::vector<ExpectedTone>& expected);

}  // namespace testing_support
