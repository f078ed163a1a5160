// The batch mode: every puzzle the options ask for, built one after another from
// consecutive seeds, each page (text, or a PDF sheet) written as soon as it is made,
// so memory stays the same whatever the count; only the answer keys of a PDF wait,
// each puzzle kept (a few KB) until the key pages follow the puzzle pages. A file named
// by --output is written through its temporary file and put in place when the last page
// is in (after the printout, with --print); pages for standard output, the printer or an
// --output that is no regular file (a device, a pipe, a descriptor of ours) wait in an
// unnamed temporary file until then. So a failure writes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "batch/batch_puzzle.h"
#include "model/clue_list.h"

namespace batch {

// Runs the batch options and returns the exit status: 0, 1 for a file that cannot
// be read or written, an empty list, a printer that refuses, a puzzle that ran out
// of time or has no room for the message, 2 for options that do not fit the list or
// PDF bound for a terminal, through report_usage. Messages go to stderr. The printer is the
// installed device's. How a usage error is told: its one line (and the usage) on stderr; returns
// the exit status.
using UsageReport = int (*)(const std::string& message);
int RunBatch(const BatchOptions& options, UsageReport report_usage);

// Builds the puzzles of seeds first, first + 1, ... in turn and hands each to use
// with its seed and its number from 1 while it stands in the program state; stops at
// the first that could not be built and says why. With announce_seeds each seed goes
// to stderr before its puzzle is built. The list must be loaded.
BuildResult BuildEach(const BatchOptions& options, std::uint32_t first, bool announce_seeds,
                      const std::function<void(std::uint32_t seed, int number)>& use);

// The built puzzle as one page of text lines with CR LF, its answer key after it when
// key is set; the pages after the first (number 1) start with a form feed line. The
// sheet options shape it, with clues for --clues.
std::string TextPage(const BatchOptions& options, int number,
                     const std::vector<model::Clue>& clues = {});

}  // namespace batch
