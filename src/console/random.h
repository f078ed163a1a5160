// The program's one random generator: uniform floats in [0, 1) from a fixed initial
// state, so that an unseeded program draws the same sequence at every start.
#pragma once

#include <cstdint>

namespace console {

// The next number r, 0 <= r < 1.
float Random();
// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a given value (tests and benchmarks).
void SeedRandom(std::uint32_t seed);
// Back to the fixed initial state.
void ResetRandom();

}  // namespace console
