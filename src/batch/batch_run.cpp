// The batch mode's run: the list, its bounds, the puzzles and the one write.
#include "batch/batch_run.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "batch/batch_puzzle.h"
#include "console/devices.h"
#include "console/disk.h"
#include "console/errors.h"
#include "frame/state.h"
#include "play/puzzle_layout.h"

namespace batch {
namespace {

// A seed from the wall clock's microseconds.
std::uint32_t ClockSeed() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// One line on stderr, the file names in it shown as text; returns the exit status 1.
int Fail(const std::string& message) {
  std::fprintf(stderr, "quillorama: %s\n", console::Printable(message).c_str());
  return 1;
}

// Sends every line to the printer as one printout.
void PrintLines(const std::vector<std::string>& lines) {
  console::BeginPrintout(frame::state().file_name);
  for (const std::string& line : lines) console::PrintLine(line);
  console::EndPrintout();
}

// Writes the lines where the options say: the file, the printer or both, else
// standard output. A failed file write or printer line raises FatalError; a failed
// write to standard output returns its message.
std::string Deliver(const BatchOptions& options, const std::vector<std::string>& lines) {
  const std::string bytes = play::WithLineEnds(lines);
  if (!options.output.empty()) console::WriteFileAtomically(options.output, bytes);
  if (options.print) PrintLines(lines);
  if (!options.output.empty() || options.print) return "";
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    return "cannot write to standard output";
  }
  return "";
}

}  // namespace

std::optional<std::vector<std::string>> BatchLines(const BatchOptions& options, std::uint32_t first,
                                                   bool announce_seeds) {
  std::vector<std::string> lines;
  for (int i = 0; i < options.count; ++i) {
    std::uint32_t seed = first + static_cast<std::uint32_t>(i);
    if (announce_seeds) std::fprintf(stderr, "quillorama: seed %u\n", seed);
    if (!BuildBatchPuzzle(options, seed)) return std::nullopt;
    if (i > 0) lines.push_back("\f");
    for (std::string& line : play::TextFileLines()) lines.push_back(std::move(line));
    if (options.key) {
      for (std::string& line : AnswerKeyLines()) lines.push_back(std::move(line));
    }
  }
  return lines;
}

int RunBatch(const BatchOptions& options) {
  // No failure is served on a screen here: every device error ends the run.
  console::SetErrorHandler(nullptr);
  try {
    LoadPuzzleList(options.puzzle);
    if (frame::state().word_count == 0) return Fail(options.puzzle + " holds no words");
    std::string bounds = CheckListBounds(options);
    if (!bounds.empty()) return ReportUsageError(bounds);
    std::optional<std::vector<std::string>> lines =
        BatchLines(options, options.seeded ? options.seed : ClockSeed(), !options.seeded);
    if (!lines) {
      return Fail("could not place every word in " + std::to_string(options.timeout) +
                  " s; try a larger side or fewer words");
    }
    std::string failure = Deliver(options, *lines);
    return failure.empty() ? 0 : Fail(failure);
  } catch (const console::FatalError& error) {
    return Fail(error.what());
  }
}

}  // namespace batch
