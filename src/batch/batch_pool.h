// The batch mode's builds side by side: a pool of worker threads, each with a record
// and a generator of its own, builds the puzzles from consecutive seeds; a bounded
// window of finished pages hands them on in seed order on the calling thread, so the
// output is what one job writes and memory stays flat with the count.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "batch/batch_options.h"
#include "batch/batch_puzzle.h"
#include "model/puzzle.h"
#include "model/state.h"

namespace batch {

// The largest --jobs.
constexpr int kMaxJobs = 256;

// The jobs a run uses: options.jobs, or when that is 0 the CPUs the process may run on;
// never more than the puzzles asked for.
int JobsFor(const BatchOptions& options);

// What a worker makes of a built puzzle for the one who writes the pages: its text
// page, or the puzzle as a value for a sheet.
struct MadePage {
  std::string text;                     // a text page, "" for a sheet
  std::optional<model::Puzzle> puzzle;  // a sheet's puzzle, none for a text page
};
// Makes the page of puzzle number (from 1) as it stands in the record s, on the worker
// that built it.
using PageMaker = std::function<MadePage(const model::ProgramState& s, int number)>;
// Takes page number of seed on the calling thread, in seed order.
using PageTaker = std::function<void(std::uint32_t seed, int number, MadePage& page)>;

// Builds the puzzles of seeds first, first + 1, ... from the list loaded in the program
// state, on jobs workers (1: in turn on the calling thread), makes each page and hands
// it to take in order; stops at the first puzzle in order that could not be built and
// says why, the pages before it taken. With announce_seeds each seed goes to stderr
// before its page is taken (or its failure returned). An exception of a worker's is
// raised again on the calling thread once the workers have stopped.
BuildResult BuildPages(const BatchOptions& options, std::uint32_t first, bool announce_seeds,
                       int jobs, const PageMaker& make, const PageTaker& take);

}  // namespace batch
