// The twister's refill, the program's generator and its seeding from the clock.
#include "console/random.h"

#include "console/events.h"

namespace console {
namespace {

constexpr int kShift = 397;  // the twist's middle word, kShift words on
constexpr std::uint32_t kTwist = 0x9908b0dfu;
constexpr std::uint32_t kUpperBit = 0x80000000u;

// The twist of word i from its successor and the word kShift on (wrapping round).
inline std::uint32_t Twisted(std::uint32_t word, std::uint32_t successor, std::uint32_t far) {
  std::uint32_t y = (word & kUpperBit) | (successor & ~kUpperBit);
  return far ^ (y >> 1) ^ (kTwist & (0u - (y & 1u)));
}

constinit RandomSource generator;

}  // namespace

// In runs that no index wraps inside, the first cut at a multiple of four words, so
// that each run but its last three words goes four words at a time.
void RandomSource::Refill() {
  std::array<std::uint32_t, kStateWords>& w = words_;
  int i = 0;
  for (; i < (kStateWords - kShift) / 4 * 4; ++i) w[i] = Twisted(w[i], w[i + 1], w[i + kShift]);
  for (; i < kStateWords - kShift; ++i) w[i] = Twisted(w[i], w[i + 1], w[i + kShift]);
  for (; i < kStateWords - 1; ++i) {
    w[i] = Twisted(w[i], w[i + 1], w[i + kShift - kStateWords]);
  }
  w[i] = Twisted(w[i], w[0], w[kShift - 1]);
  next_ = 0;
  ready_ = 0;
}

// The tempering, and the top 24 bits as a fraction.
void RandomSource::Prepare() {
  if (next_ == kStateWords) Refill();
  for (int i = ready_; i < ready_ + kTemperedAhead; ++i) {
    std::uint32_t y = words_[i];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    values_[i] = static_cast<float>(static_cast<std::int32_t>(y >> 8)) / 16777216.0f;
  }
  ready_ += kTemperedAhead;
}

RandomSource& Generator() { return generator; }

float Random() { return generator.Next(); }

void Randomize() { SeedRandom(static_cast<std::uint32_t>(Clock() * 18.2f)); }

void SeedRandom(std::uint32_t seed) { generator.Seed(seed); }

void ResetRandom() { SeedRandom(RandomSource::kInitialSeed); }

}  // namespace console
