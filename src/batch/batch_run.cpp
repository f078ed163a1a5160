// The batch mode's run: the list, its bounds, the puzzles page by page and where the
// pages go.
#include "batch/batch_run.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// One line on stderr; returns the exit status 1.
int Fail(const std::string& message) {
  std::fprintf(stderr, "quillorama: %s\n", message.c_str());
  return 1;
}

// Takes the bytes of one page after another, in order, wherever the options send them.
using PageWriter = std::function<void(std::string_view bytes)>;

using Spool = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Sends the spooled pages to the printer as one printout, a line at a time.
void PrintSpool(std::FILE* spool) {
  std::rewind(spool);
  console::BeginPrintout(frame::state().file_name);
  std::string line;
  for (int c; (c = std::fgetc(spool)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    console::PrintLine(line);
    line.clear();
  }
  console::EndPrintout();
}

// Copies the spooled pages to standard output; false when it cannot be written.
bool CopyToStdout(std::FILE* spool) {
  std::rewind(spool);
  std::vector<char> buffer(1 << 16);
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), spool)) > 0;) {
    if (std::fwrite(buffer.data(), 1, n, stdout) != n) return false;
  }
  return !std::ferror(spool) && std::fflush(stdout) == 0;
}

}  // namespace

bool BuildBatchPages(const BatchOptions& options, std::uint32_t first, bool announce_seeds,
                     const std::function<void(int index)>& page) {
  for (int i = 0; i < options.count; ++i) {
    std::uint32_t seed = first + static_cast<std::uint32_t>(i);
    if (announce_seeds) std::fprintf(stderr, "quillorama: seed %u\n", seed);
    if (!BuildBatchPuzzle(options, seed)) return false;
    page(i);
  }
  return true;
}

std::string TextPage(const BatchOptions& options, int index) {
  std::vector<std::string> lines;
  if (index > 0) lines.push_back("\f");
  for (std::string& line : play::TextFileLines()) lines.push_back(std::move(line));
  if (options.key) {
    for (std::string& line : AnswerKeyLines()) lines.push_back(std::move(line));
  }
  return play::WithLineEnds(lines);
}

int RunBatch(const BatchOptions& options) {
  // No failure is served on a screen here: every device error ends the run.
  console::SetErrorHandler(nullptr);
  try {
    LoadPuzzleList(options.puzzle);
    if (frame::state().word_count == 0) return Fail(options.puzzle + " holds no words");
    std::string bounds = CheckListBounds(options);
    if (!bounds.empty()) return ReportUsageError(bounds);

    std::optional<console::FileWriter> file;
    if (!options.output.empty()) console::RunDeviceStep([&] { file.emplace(options.output); });
    Spool spool(nullptr, std::fclose);
    if (options.print || !file) {
      spool.reset(std::tmpfile());
      if (!spool) return Fail("cannot make a temporary file for the pages");
    }
    bool spooled = true;
    const PageWriter write = [&](std::string_view bytes) {
      if (file) console::RunDeviceStep([&] { file->Write(bytes); });
      if (spool && std::fwrite(bytes.data(), 1, bytes.size(), spool.get()) != bytes.size()) {
        spooled = false;
      }
    };
    if (!BuildBatchPages(options, options.seeded ? options.seed : ClockSeed(), !options.seeded,
                         [&](int index) { write(TextPage(options, index)); })) {
      return Fail("could not place every word in " + std::to_string(options.timeout) +
                  " s; try a larger side or fewer words");
    }
    if (!spooled || (spool && std::fflush(spool.get()) != 0)) {
      return Fail("cannot write the pages to a temporary file");
    }
    if (file) console::RunDeviceStep([&] { file->Commit(); });
    if (options.print) PrintSpool(spool.get());
    if (!file && !options.print && !CopyToStdout(spool.get())) {
      return Fail("cannot write to standard output");
    }
    return 0;
  } catch (const console::FatalError& error) {
    return Fail(error.what());
  }
}

}  // namespace batch
