// The batch tests' expected bytes: the pages of a batch built in the test process.
#pragma once

#include <cstdint>
#include <string>

#include "batch/batch_run.h"

namespace batch_test {

// Every page of the options' puzzles from seed first, as one text; the list must be
// loaded. Empty when a puzzle could not be built.
inline std::string BatchBytes(const batch::BatchOptions& options, std::uint32_t first) {
  std::string bytes;
  batch::BuildResult built = batch::BuildEach(
      options, first, false,
      [&](std::uint32_t, int number) { bytes += batch::TextPage(options, number); });
  return built == batch::BuildResult::kBuilt ? bytes : "";
}

}  // namespace batch_test
