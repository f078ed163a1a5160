// The random generator: a Mersenne twister (MT19937) on 32-bit words with a fixed
// initial seed, cut to 24-bit floats so that every value is exactly below 1. The
// state is refilled 624 words at a time, and a draw is a load and the tempering.
#include "console/random.h"

#include <array>

#include "console/events.h"

namespace console {
namespace {

constexpr std::uint32_t kInitialSeed = 327680;
constexpr int kStateWords = 624;
constexpr int kShift = 397;  // the twist's middle word, kShift words on
constexpr std::uint32_t kTwist = 0x9908b0dfu;
constexpr std::uint32_t kUpperBit = 0x80000000u;

struct Twister {
  std::array<std::uint32_t, kStateWords> words;
  int next;  // the next word to draw, kStateWords when a refill is due
};

constexpr Twister Seeded(std::uint32_t seed) {
  Twister t{};
  t.words[0] = seed;
  for (int i = 1; i < kStateWords; ++i) {
    std::uint32_t prev = t.words[i - 1];
    t.words[i] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(i);
  }
  t.next = kStateWords;
  return t;
}

constinit Twister twister = Seeded(kInitialSeed);

// The twist of word i from its successor and the word kShift on (wrapping round).
inline std::uint32_t Twisted(std::uint32_t word, std::uint32_t successor, std::uint32_t far) {
  std::uint32_t y = (word & kUpperBit) | (successor & ~kUpperBit);
  return far ^ (y >> 1) ^ (kTwist & (0u - (y & 1u)));
}

// The next 624 words of state, in three runs so that no index wraps inside a loop.
void Refill() {
  std::array<std::uint32_t, kStateWords>& w = twister.words;
  int i = 0;
  for (; i < kStateWords - kShift; ++i) w[i] = Twisted(w[i], w[i + 1], w[i + kShift]);
  for (; i < kStateWords - 1; ++i) {
    w[i] = Twisted(w[i], w[i + 1], w[i + kShift - kStateWords]);
  }
  w[i] = Twisted(w[i], w[0], w[kShift - 1]);
  twister.next = 0;
}

}  // namespace

float Random() {
  if (twister.next == kStateWords) Refill();
  std::uint32_t y = twister.words[twister.next++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  y ^= y >> 18;
  return static_cast<float>(y >> 8) / 16777216.0f;
}

void Randomize() { SeedRandom(static_cast<std::uint32_t>(Clock() * 18.2f)); }

void SeedRandom(std::uint32_t seed) { twister = Seeded(seed); }

void ResetRandom() { SeedRandom(kInitialSeed); }

}  // namespace console
