// The random generator: a value the model's algorithms are handed, and the program's
// one instance behind free functions, so that an unseeded program draws the same
// sequence at every start. A Mersenne twister (MT19937) on 32-bit words, cut to 24-bit
// floats so that every value is exactly below 1; the state is refilled 624 words at a
// time, and its words are tempered and cut 48 at a time ahead of their draws (a loop
// the compiler runs on vector registers, short enough for a run of few draws), so a
// draw is a test and a load.
#pragma once

#include <array>
#include <cstdint>

namespace console {

class RandomSource {
 public:
  // The seed every generator starts from unless given another.
  static constexpr std::uint32_t kInitialSeed = 327680;

  constexpr RandomSource() { Seed(kInitialSeed); }
  constexpr explicit RandomSource(std::uint32_t seed) { Seed(seed); }

  // Starts the sequence of seed again.
  constexpr void Seed(std::uint32_t seed) {
    words_[0] = seed;
    for (int i = 1; i < kStateWords; ++i) {
      std::uint32_t prev = words_[i - 1];
      words_[i] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(i);
    }
    next_ = kStateWords;
    ready_ = kStateWords;
  }

  // The next number r, 0 <= r < 1.
  float Next() {
    if (next_ == ready_) Prepare();
    return values_[next_++];
  }

 private:
  static constexpr int kStateWords = 624;

  // The words tempered at a time.
  static constexpr int kTemperedAhead = 48;
  static_assert(kStateWords % kTemperedAhead == 0);

  // The next kTemperedAhead numbers, after the next 624 words of state when all are
  // drawn.
  void Prepare();
  // The next 624 words of state.
  void Refill();

  std::array<std::uint32_t, kStateWords> words_{};
  std::array<float, kStateWords> values_{};  // the numbers of words_, each 0 <= r < 1
  int next_ = kStateWords;   // the next number to draw, kStateWords when a refill is due
  int ready_ = kStateWords;  // numbers in values_ up to here are made, next_..kStateWords
};

// The program's one generator, for the model's algorithms.
RandomSource& Generator();
// The next number r of the program's generator, 0 <= r < 1.
float Random();
// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a given value (tests and benchmarks).
void SeedRandom(std::uint32_t seed);
// Back to the fixed initial state.
void ResetRandom();

}  // namespace console
