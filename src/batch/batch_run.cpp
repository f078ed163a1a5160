// The batch mode's run: the list, its bounds, the puzzles page by page (text or PDF
// sheets) and where the pages go.
#include "batch/batch_run.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_output.h"
#include "batch/batch_pool.h"
#include "batch/batch_puzzle.h"
#include "batch/kept_puzzle.h"
#include "batch/sheet_options.h"
#include "devices/devices.h"
#include "devices/disk.h"
#include "devices/errors.h"
#include "devices/standard_streams.h"
#include "model/puzzle.h"
#include "model/puzzle_text.h"
#include "model/state.h"
#include "model/word_file.h"
#include "sheets/sheet_library.h"
#include "terminal/text.h"

namespace batch {
namespace {

// A skipped-items line names this many items at most, each cut to kShownLength bytes.
constexpr size_t kShownItems = 5;
constexpr size_t kShownLength = 24;

// A seed from the wall clock's microseconds.
std::uint32_t ClockSeed() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// One line on stderr, the outside text in it (file names, items) shown as text.
void Say(const std::string& message) {
  std::fprintf(stderr, "quillorama: %s\n", terminal::Printable(message).c_str());
}

// One line on stderr; returns the exit status 1.
int Fail(const std::string& message) {
  Say(message);
  return 1;
}

// What a run says when a puzzle could not be built: a grid that can never take the
// words (reckoned for the first seed's selection), not in the time allowed, or without
// room for the message.
std::string FailureMessage(const BatchOptions& options, BuildResult result, std::uint32_t first) {
  if (result == BuildResult::kUnfit) {
    return UnfitReasonFor(options, first) + "; try a larger side or fewer words";
  }
  if (result == BuildResult::kNoRoom) {
    return "the message does not fit: its " +
           std::to_string(MessageLetters(options.message).size()) +
           " letters need more cells than the words leave free; try a larger side";
  }
  return "could not place every word in " + std::to_string(options.timeout) +
         " s; try a larger side or fewer words";
}

// Why --output may not be written, or "" when it may: the word file itself (by any
// path, link or case, as the read and the write resolve names), or any name a word
// file has.
std::string OutputRefusal(const BatchOptions& options) {
  const std::string& output = options.output;
  if (output.empty()) return "";
  if (terminal::Upper(output).ends_with("." + std::string(model::kWordFileExt))) {
    return "--output " + output + " names a word file; puzzles are written to other names";
  }
  std::error_code ec;
  if (std::filesystem::equivalent(devices::MatchName(options.puzzle), devices::MatchName(output),
                                  ec)) {
    return "--output " + output + " is the word file itself; the puzzle would replace the list";
  }
  return "";
}

// An item as a skipped-items line shows it: upper case (accented Latin letters in
// UTF-8 too), each run of blanks and control characters one space, and at most
// kShownLength bytes, cut where a character begins and followed by "...".
std::string ShownItem(std::string_view item) {
  std::string shown;
  for (size_t i = 0; i < item.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(item[i]);
    if (c <= ' ' || c == 0x7f) {
      if (!shown.empty() && shown.back() != ' ') shown += ' ';
      continue;
    }
    shown += terminal::UpperChar(static_cast<char>(c));
    // U+00E0..U+00FE but U+00F7 are lower-case letters 0x20 above their capitals.
    unsigned char next = i + 1 < item.size() ? static_cast<unsigned char>(item[i + 1]) : 0;
    if (c == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
      shown += static_cast<char>(next - 0x20);
      ++i;
    }
  }
  if (!shown.empty() && shown.back() == ' ') shown.pop_back();
  if (shown.size() <= kShownLength) return shown;
  size_t cut = kShownLength;
  while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
  return shown.substr(0, cut) + "...";
}

// One stderr line for each kind of item the list left out: how many, and the first
// few of them.
void ReportSkipped(const model::SkippedItems& skipped, const std::vector<std::string>& without) {
  const std::string limit = "the " + std::to_string(model::kMaxWords) + "th";
  struct Kind {
    const std::vector<std::string>& items;
    std::string one;   // what a single item is
    std::string many;  // what several are
  } kinds[] = {
      {skipped.not_words, "item that is not 3 to 12 letters A to Z",
       "items that are not 3 to 12 letters A to Z"},
      {skipped.repeats, "repeated word", "repeated words"},
      {skipped.past_limit, "word past " + limit, "words past " + limit},
      {without, "word without a clue", "words without a clue"},
  };
  // A list read under a language profile names why each item is no word.
  const bool reasons = model::state().profile.has_value();
  if (reasons) {
    kinds[0].one = "item that is no word";
    kinds[0].many = "items that are no words";
  }
  for (const Kind& kind : kinds) {
    if (kind.items.empty()) continue;
    std::string line = "skipped " + std::to_string(kind.items.size()) + " " +
                       (kind.items.size() == 1 ? kind.one : kind.many) + ":";
    for (size_t i = 0; i < kind.items.size() && i < kShownItems; ++i) {
      line += (i == 0 ? " " : ", ") + ShownItem(kind.items[i]);
      if (reasons && &kind == &kinds[0]) line += " (" + skipped.reasons[i] + ")";
    }
    if (kind.items.size() > kShownItems) line += ", ...";
    Say(line);
  }
}

using Spool = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A failed step of the spool file: its classic error, naming the spool.
[[noreturn]] void SpoolFailure(int errno_value) {
  throw devices::DeviceError(devices::ErrorNumber(errno_value), "the pages' temporary file");
}

// Hands the spool's bytes from its start to send, in pieces.
void SendSpool(std::FILE* spool, const sheets::PageWriter& send) {
  std::rewind(spool);
  char buffer[1 << 16];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, spool)) > 0) send(std::string_view(buffer, n));
  if (std::ferror(spool)) SpoolFailure(EIO);
}

// Sends the spooled text to the printer as one printout, each line a printer line.
void PrintTextSpool(std::FILE* spool) {
  std::rewind(spool);
  devices::BeginPrintout(model::JobTitle(), model::TextFormat());
  std::string line;
  for (int c; (c = std::fgetc(spool)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    devices::PrintLine(line);
    line.clear();
  }
  if (std::ferror(spool)) SpoolFailure(EIO);
  devices::EndPrintout();
}

// Hands the finished pages on from the spool: to the printer when the options say
// so, then to fd when there is one (standard output or a destination written
// straight through); a failed write returns its message, naming where.
std::string DeliverSpool(const BatchOptions& options, std::FILE* spool, int fd,
                         const std::string& where) {
  if (options.print && options.format == Format::kPdf) {
    devices::BeginPrintout(model::JobTitle(), devices::DocumentFormat::kPdf);
    SendSpool(spool, devices::PrintData);
    devices::EndPrintout();
  } else if (options.print) {
    PrintTextSpool(spool);
  }
  if (fd < 0) return "";
  bool written = true;
  SendSpool(spool, [&](std::string_view bytes) { written = written && WriteThrough(fd, bytes); });
  return written ? "" : "cannot write to " + where;
}

// Closes a descriptor of the run's own when it ends.
struct OwnedFd {
  int fd = -1;  // -1 none
  ~OwnedFd() {
    if (fd >= 0) ::close(fd);
  }
};

// The puzzle sheets as one PDF handed to write as it is made: every puzzle page,
// then with key every answer key page, each of a puzzle kept from its build. Stops
// at the first puzzle that could not be built and says why. The workers make the
// puzzles as values; the pages are drawn here, in order.
BuildResult WriteSheets(const BatchOptions& options, std::uint32_t first, bool announce_seeds,
                        int jobs, const sheets::PageWriter& write, sheets::SheetStyle style) {
  const sheets::SheetLibrary& library = sheets::Sheets();
  sheets::Paper paper =
      options.paper == sheets::Paper::kSystem ? library.SystemPaper() : options.paper;
  std::unique_ptr<sheets::Document> sheets = library.OpenDocument(
      paper, options.large_print, model::state().file_name, write, std::move(style));
  std::vector<KeptPuzzle> kept;  // with key, every puzzle built so far, for its key page
  auto make = [](const model::ProgramState& s, int) { return MadePage{"", model::BuiltPuzzle(s)}; };
  auto page = [&](std::uint32_t seed, int number, MadePage& made) {
    sheets->AddPuzzlePage(*made.puzzle, seed, number, options.count);
    if (options.key) kept.emplace_back(*made.puzzle);
  };
  BuildResult built = BuildPages(options, first, announce_seeds, jobs, make, page);
  if (built != BuildResult::kBuilt) return built;
  for (size_t i = 0; i < kept.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    sheets->AddKeyPage(kept[i].Unpacked(model::state()), first + static_cast<std::uint32_t>(i),
                       number, options.count);
  }
  sheets->Finish();
  return built;
}

}  // namespace

std::string TextPage(const BatchOptions& options, const model::ProgramState& s, int number,
                     const std::vector<model::Clue>& clues) {
  std::vector<std::string> lines;
  if (number > 1) lines.push_back("\f");
  for (std::string& line : ShapedTextLines(options, s, clues)) lines.push_back(std::move(line));
  if (options.key) {
    for (std::string& line : model::AnswerKeyLines(options.message, s))
      lines.push_back(std::move(line));
    for (std::string& line : ShapedKeyLines(options, s, clues)) lines.push_back(std::move(line));
  }
  return model::WithLineEnds(lines);
}

int RunBatch(const BatchOptions& options, UsageReport report_usage) {
  // No failure is served on a screen here: every device error ends the run.
  devices::SetErrorHandler(nullptr);
  if (options.format == Format::kPdf && options.output.empty() && !options.print &&
      isatty(STDOUT_FILENO)) {
    return report_usage("PDF is not written to a terminal: use --output FILE");
  }
  try {
    if (std::string refusal = OutputRefusal(options); !refusal.empty()) return Fail(refusal);
    ListClues clues;
    model::SkippedItems skipped = LoadPuzzleList(options.puzzle, &clues);
    ReportSkipped(skipped, clues.list.without_clue);
    if (std::string problem = SheetOptionsProblem(options, clues.clue_list, clues.list);
        !problem.empty()) {
      return report_usage(problem);
    }
    if (model::state().word_count == 0) return Fail(options.puzzle + " holds no words");
    std::string bounds = CheckListBounds(options);
    if (!bounds.empty()) return report_usage(bounds);

    // Pages for standard output need one that was open when the program started.
    bool to_stdout = options.output.empty() && !options.print;
    if (to_stdout && devices::StandardStreamWasClosed(STDOUT_FILENO)) {
      return Fail("standard output is closed: use --output FILE");
    }
    OwnedFd through;
    if (!options.output.empty()) through.fd = ThroughDescriptor(options.output);
    std::optional<devices::FileWriter> file;
    if (!options.output.empty() && through.fd < 0) {
      devices::RunDeviceStep([&] { file.emplace(options.output); });
    }
    Spool spool(nullptr, std::fclose);
    if (options.print || !file) {
      spool.reset(std::tmpfile());
      if (!spool) SpoolFailure(errno);
    }
    const sheets::PageWriter write = [&](std::string_view bytes) {
      if (file) devices::RunDeviceStep([&] { file->Write(bytes); });
      if (spool && std::fwrite(bytes.data(), 1, bytes.size(), spool.get()) != bytes.size()) {
        SpoolFailure(errno);
      }
    };
    std::uint32_t first = options.seeded ? options.seed : ClockSeed();
    const int jobs = JobsFor(options);
    const std::vector<model::Clue>& clue_texts = clues.list.clues;
    auto text_page = [&](const model::ProgramState& s, int number) {
      return MadePage{TextPage(options, s, number, clue_texts), std::nullopt};
    };
    auto take_text = [&](std::uint32_t, int, MadePage& made) { write(made.text); };
    BuildResult built =
        options.format == Format::kPdf
            ? WriteSheets(options, first, !options.seeded, jobs, write,
                          SheetStyleOf(options, clues.list))
            : BuildPages(options, first, !options.seeded, jobs, text_page, take_text);
    if (built != BuildResult::kBuilt) return Fail(FailureMessage(options, built, first));
    if (spool && std::fflush(spool.get()) != 0) SpoolFailure(errno);
    // The printout before the file is put in place: a printer that fails leaves
    // the file as it was.
    int fd = through.fd >= 0 ? through.fd : to_stdout ? STDOUT_FILENO : -1;
    std::string where = through.fd >= 0 ? options.output : "standard output";
    std::string failure = spool ? DeliverSpool(options, spool.get(), fd, where) : "";
    if (!failure.empty()) return Fail(failure);
    if (file) devices::RunDeviceStep([&] { file->Commit(); });
    return 0;
  } catch (const sheets::SideTooLarge& error) {
    return report_usage(PerPageProblem(options, error.side()));
  } catch (const devices::FatalError& error) {
    // A printer not known by name: none could be asked, and the message says why.
    std::string problem =
        error.file == "printer" ? devices::CurrentDevices().PrinterSetupProblem() : "";
    return Fail(problem.empty() ? error.what() : std::string(error.what()) + ": " + problem);
  } catch (const std::runtime_error& error) {
    // A device error no handler served, or a PDF that could not be made or spooled.
    return Fail(error.what());
  }
}

}  // namespace batch
