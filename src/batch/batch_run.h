// The batch mode: every puzzle the options ask for, built from consecutive seeds on
// the CPUs allowed (--jobs) and handed on in seed order, each page (text, or a PDF
// sheet) written as soon as it is made, so memory stays the same whatever the count;
// only the answer keys of a PDF wait, each puzzle kept (a few KB) until the key pages follow the
// puzzle pages. A file named by --output is written through its temporary file and put in place
// when the last page is in (after the printout, with --print); pages for standard output, the
// printer or an
// --output that is no regular file (a device, a pipe, a descriptor of ours) wait in an
// unnamed temporary file until then. So a failure writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "batch/batch_puzzle.h"
#include "model/clue_list.h"
#include "model/state.h"

namespace batch {

// Runs the batch options and returns the exit status: 0, 1 for a file that cannot
// be read or written, an empty list, a printer that refuses, a puzzle that ran out
// of time or has no room for the message, 2 for options that do not fit the list or
// PDF bound for a terminal, through report_usage. Messages go to stderr. The printer is the
// installed device's. How a usage error is told: its one line (and the usage) on stderr; returns
// the exit status.
using UsageReport = int (*)(const std::string& message);
int RunBatch(const BatchOptions& options, UsageReport report_usage);

// The puzzle standing in s as one page of text lines with CR LF, its answer key after
// it when key is set; the pages after the first (number 1) start with a form feed line.
// The sheet options shape it, with clues for --clues.
std::string TextPage(const BatchOptions& options, const model::ProgramState& s, int number,
                     const std::vector<model::Clue>& clues = {});

}  // namespace batch
