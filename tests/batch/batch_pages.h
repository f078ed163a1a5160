// The batch tests' expected bytes: the pages of a batch built in the test process.
#pragma once

#include <cstdint>
#include <string>

#include "batch/batch_pool.h"
#include "batch/batch_run.h"

namespace batch_test {

// Every page of the options' puzzles from seed first built on jobs workers, as one
// text; the list must be loaded. Empty when a puzzle could not be built.
inline std::string BatchBytes(const batch::BatchOptions& options, std::uint32_t first,
                              int jobs = 1) {
  std::string bytes;
  batch::BuildResult built = batch::BuildPages(
      options, first, false, jobs,
      [&](const model::ProgramState& s, int number) {
        return batch::MadePage{batch::TextPage(options, s, number), std::nullopt};
      },
      [&](std::uint32_t, int, batch::MadePage& page) { bytes += page.text; });
  return built == batch::BuildResult::kBuilt ? bytes : "";
}

}  // namespace batch_test
