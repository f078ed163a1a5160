// The program on a fast clock: libfaketime, preloaded, runs every clock the program
// reads and every timeout it waits out faster than real time, so a journey's tones,
// pauses and fanfares pass in a fraction of their length while the program still
// lives through each of them in order. A journey against a peer on real time (a print
// scheduler) takes a slower rate, one about real time itself (keys cut across reads)
// stays on real time.
#pragma once

#include <string>
#include <vector>

namespace e2e {

// How many times real time the fast clock runs.
constexpr int kFastClockRate = 10;

// The environment entries that put the program on a clock rate times real time
// (LD_PRELOAD, FAKETIME and file times left real), followed by extra. Throws when
// libfaketime is not installed (scripts/install-deps installs it).
std::vector<std::string> FastClock(std::vector<std::string> extra = {}, int rate = kFastClockRate);

}  // namespace e2e
