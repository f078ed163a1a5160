// Reading tones back from a WAV file.
#include "support/wav_tones.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace testing_support {
namespace {

// Starts from the last byte, the most significant: bytes 44 AC (hex) give 0xAC44, or 44100.
std::uint32_t Little(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

}  // namespace

// Walks the chunks after the 12-byte RIFF header, each an id of 4 bytes, a size of 4 and a body.
Recording ReadWav(const std::string& path) {
  Recording wav;
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    ADD_FAILURE() << path << " is not a WAV file (" << bytes.size() << " bytes)";
    return wav;
  }
  // The chunks: "fmt " gives the format; "data" runs to the end of the file.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = Little(&bytes[at + 4], 4);
    const unsigned char* body = &bytes[at + 8];
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
      EXPECT_EQ(Little(body, 2), 1u) << "PCM samples";
      EXPECT_EQ(Little(body + 2, 2), 1u) << "mono";
      EXPECT_EQ(Little(body + 14, 2), 16u) << "16 bits";
      wav.rate = static_cast<int>(Little(body + 4, 4));
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      // Takes whole 16-bit samples, so an odd byte at the end is dropped; the cast restores the
      // sign, 0xFFFF becoming -1.
      for (size_t i = at + 8; i + 1 < bytes.size(); i += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(Little(&bytes[i], 2)));
      }
      break;
    }
    // Chunk bodies are padded to an even length: a size of 5 advances 14 bytes.
    at += 8 + size + (size & 1);
  }
  EXPECT_GT(wav.rate, 0) << path << " has no format";
  return wav;
}

// Measures against the loudest sample of the whole recording, so quieter tones at or under half of
// it are not heard. A tone must jump across zero without a sample in the quiet band, as a square
// wave does; a slow crossing would end the run.
std::vector<HeardTone> SplitTones(std::span<const std::int16_t> samples, int rate) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  std::vector<HeardTone> tones;
  // With a peak of 0 there is nothing to split, and silence gives an empty list.
  if (peak == 0) return tones;
  // Strictly above half: with a peak of 10000, 5000 is quiet and 5001 loud.
  auto loud = [&](size_t i) { return 2 * std::abs(static_cast<int>(samples[i])) > peak; };
  for (size_t i = 0; i < samples.size();) {
    if (!loud(i)) {
      ++i;
      continue;
    }
    size_t start = i;
    size_t first_cross = 0;
    size_t last_cross = 0;
    int crossings = 0;
    // Leaves i on the first sample past the run, where the outer loop resumes.
    for (++i; i < samples.size() && loud(i); ++i) {
      if ((samples[i] < 0) != (samples[i - 1] < 0)) {
        if (crossings++ == 0) first_cross = i;
        last_cross = i;
      }
    }
    double hz = 0;
    if (crossings >= 2) {
      // Crossings lie half a period apart, so n of them span n - 1 half periods: 5 crossings over
      // 200 samples at 44100 a second give 4 * 44100 / 400 = 441 Hz. With fewer than two, hz stays
      // 0.
      hz = (crossings - 1) * rate / (2.0 * static_cast<double>(last_cross - first_cross));
    }
    tones.push_back({hz, static_cast<double>(i - start) / rate, static_cast<double>(start) / rate});
  }
  return tones;
}

::testing::AssertionResult TonesMatch(const std::vector<HeardTone>& heard,
                                      const std::vector<ExpectedTone>& expected) {
  std::ostringstream out;
  bool ok = heard.size() == expected.size();
  if (!ok) out << heard.size() << " tones heard, " << expected.size() << " expected\n";
  // Runs to the longer list, so a failure message also shows the unpaired tones.
  for (size_t i = 0; i < std::max(heard.size(), expected.size()); ++i) {
    out << i << ": ";
    if (i < heard.size()) out << heard[i].hz << " Hz " << heard[i].seconds * 1000 << " ms";
    if (i < expected.size()) {
      const ExpectedTone& e = expected[i];
      double seconds = e.ticks / 18.2;
      out << " (" << e.hz << " Hz " << seconds * 1000 << " ms)";
      if (i < heard.size()) {
        // The 10 ms floor governs tones under 100 ms: one tick is about 55 ms, where 10 % would
        // allow just 5.5 ms.
        bool near = std::abs(heard[i].hz - e.hz) <= 0.02 * e.hz &&
                    std::abs(heard[i].seconds - seconds) <= std::max(0.1 * seconds, 0.010);
        if (!near) out << " <-- differs";
        ok = ok && near;
      }
    }
    out << "\n";
  }
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace testing_support
