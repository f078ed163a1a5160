// The random generator: a Mersenne twister with a fixed initial seed, cut to 24-bit
// floats so that every value is exactly below 1.
#include "console/random.h"

#include <random>

#include "console/events.h"
#include "console/keyboard.h"

namespace console {
namespace {

constexpr std::uint32_t kInitialSeed = 327680;

std::mt19937& generator() {
  static std::mt19937 g(kInitialSeed);
  return g;
}

}  // namespace

float Random() { return static_cast<float>(generator()() >> 8) / 16777216.0f; }

void Randomize() { SeedRandom(static_cast<std::uint32_t>(Clock() * 18.2f)); }

void SeedRandom(std::uint32_t seed) { generator().seed(seed); }

void ResetRandom() { SeedRandom(kInitialSeed); }

}  // namespace console
