// The batch mode: every puzzle the options ask for, built one after another from
// consecutive seeds and written in one go (to standard output, a file or the
// printer), so a failure writes nothing. Text is collected in memory; PDF sheets go
// into a temporary file page by page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/command_line.h"

namespace batch {

// Runs the batch options and returns the exit status: 0, 1 for a file that cannot
// be read or written, an empty list, a printer that refuses or a puzzle that ran
// out of time, 2 for options that do not fit the list or PDF bound for a terminal. Messages go to
// stderr. The printer is the installed device's.
int RunBatch(const BatchOptions& options);

// The lines of puzzles count from seed first on (with their answer keys when key
// is set), without line ends, a form feed line between two puzzles; nothing when
// one of them ran out of time. With announce_seeds each seed goes to stderr before
// its puzzle is built. The list must be loaded.
std::optional<std::vector<std::string>> BatchLines(const BatchOptions& options, std::uint32_t first,
                                                   bool announce_seeds);

}  // namespace batch
