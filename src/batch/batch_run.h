// The batch mode: every puzzle the options ask for, built one after another from
// consecutive seeds, each page written as soon as it is made, so memory stays the
// same whatever the count. A file named by --output is written through its temporary
// file and put in place when the last page is in; pages for standard output or the
// printer wait in an unnamed temporary file until then. So a failure writes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "batch/command_line.h"

namespace batch {

// Runs the batch options and returns the exit status: 0, 1 for a file that cannot
// be read or written, an empty list, a printer that refuses or a puzzle that ran
// out of time, 2 for options that do not fit the list. Messages go to stderr. The
// printer is the installed device's.
int RunBatch(const BatchOptions& options);

// Builds puzzles count from seed first on and, after each, calls page with its index
// from 0 while the puzzle stands in the program state. False when one of them ran
// out of time; the pages before it have been made. With announce_seeds each seed
// goes to stderr before its puzzle is built. The list must be loaded.
bool BuildBatchPages(const BatchOptions& options, std::uint32_t first, bool announce_seeds,
                     const std::function<void(int index)>& page);

// The built puzzle as one page of text lines with CR LF, its answer key after it when
// key is set; the pages after the first (index 0) start with a form feed line.
std::string TextPage(const BatchOptions& options, int index);

}  // namespace batch
