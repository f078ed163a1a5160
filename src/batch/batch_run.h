// The batch mode: every puzzle the options ask for, built one after another from
// consecutive seeds and written in one go (to standard output, a file or the
// printer), so a failure writes nothing. Text is collected in memory; PDF sheets go
// into a temporary file page by page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/batch_puzzle.h"
#include "batch/command_line.h"

namespace batch {

// Runs the batch options and returns the exit status: 0, 1 for a file that cannot
// be read or written, an empty list, a printer that refuses, a puzzle that ran out
// of time or has no room for the message, 2 for options that do not fit the list or
// PDF bound for a terminal. Messages go to stderr. The printer is the installed
// device's.
int RunBatch(const BatchOptions& options);

// What the batch makes: every line, or why a puzzle could not be built.
struct BatchOutput {
  BuildResult result = BuildResult::kBuilt;  // the first failure, if any
  std::vector<std::string> lines;            // without line ends; only when built
};

// The lines of puzzles count from seed first on (with their answer keys when key
// is set), a form feed line between two puzzles; no lines when one of them could
// not be built. With announce_seeds each seed goes to stderr before its puzzle is
// built. The list must be loaded.
BatchOutput BatchLines(const BatchOptions& options, std::uint32_t first, bool announce_seeds);

}  // namespace batch
