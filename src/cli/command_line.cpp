// Command-line parsing through getopt_long. Every option is long-only; the table
// below and the help lines (cli/help_text.cpp) list them in the same order.
#include "cli/command_line.h"

#include <getopt.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string_view>

#include "batch/batch_pool.h"
#include "cli/language_options.h"
#include "cli/option_values.h"
#include "model/sizes.h"
#include "model/state.h"
#include "terminal/text.h"

namespace cli {
namespace {

enum OptionId {
  kOptHelp = 1000,
  kOptVersion,
  kOptQuiet,
  kOptNoMouse,
  kOptNoTimer,
  kOptLevel,
  kOptDirections,
  kOptNoCrossings,
  kOptWidth,
  kOptHeight,
  kOptShape,
  kOptMask,
  kOptPuzzle,
  kOptSide,
  kOptSelect,
  kOptSeed,
  kOptCount,
  kOptKey,
  kOptMessage,
  kOptOutput,
  kOptPrint,
  kOptTimeout,
  kOptFormat,
  kOptPaper,
  kOptLargePrint,
  kOptJobs,
  kOptLanguage,
  kOptLowercase,
  kOptBalanced,
  kOptTitle,
  kOptInstructions,
  kOptClues,
  kOptNoBank,
  kOptFont,
  kOptPerPage,
};

const option kLongOptions[] = {
    {"help", no_argument, nullptr, kOptHelp},
    {"version", no_argument, nullptr, kOptVersion},
    {"quiet", no_argument, nullptr, kOptQuiet},
    {"no-mouse", no_argument, nullptr, kOptNoMouse},
    {"no-timer", no_argument, nullptr, kOptNoTimer},
    {"level", required_argument, nullptr, kOptLevel},
    {"directions", required_argument, nullptr, kOptDirections},
    {"no-crossings", no_argument, nullptr, kOptNoCrossings},
    {"width", required_argument, nullptr, kOptWidth},
    {"height", required_argument, nullptr, kOptHeight},
    {"shape", required_argument, nullptr, kOptShape},
    {"mask", required_argument, nullptr, kOptMask},
    {"balanced", no_argument, nullptr, kOptBalanced},
    {"puzzle", required_argument, nullptr, kOptPuzzle},
    {"side", required_argument, nullptr, kOptSide},
    {"select", required_argument, nullptr, kOptSelect},
    {"seed", required_argument, nullptr, kOptSeed},
    {"count", required_argument, nullptr, kOptCount},
    {"key", no_argument, nullptr, kOptKey},
    {"message", required_argument, nullptr, kOptMessage},
    {"output", required_argument, nullptr, kOptOutput},
    {"print", no_argument, nullptr, kOptPrint},
    {"timeout", required_argument, nullptr, kOptTimeout},
    {"format", required_argument, nullptr, kOptFormat},
    {"paper", required_argument, nullptr, kOptPaper},
    {"large-print", no_argument, nullptr, kOptLargePrint},
    {"jobs", required_argument, nullptr, kOptJobs},
    {"language", required_argument, nullptr, kOptLanguage},
    {"lowercase", no_argument, nullptr, kOptLowercase},
    {"title", required_argument, nullptr, kOptTitle},
    {"instructions", required_argument, nullptr, kOptInstructions},
    {"clues", no_argument, nullptr, kOptClues},
    {"no-bank", no_argument, nullptr, kOptNoBank},
    {"font", required_argument, nullptr, kOptFont},
    {"per-page", required_argument, nullptr, kOptPerPage},
    {nullptr, 0, nullptr, 0},
};

// Takes --language's code when a profile file of that name is installed.
bool TakeLanguage(CommandLine& line) {
  std::string why = LanguageRefusal(optarg);
  if (!why.empty()) return Refuse("language", why, line);
  line.language.code = optarg;
  return true;
}

// Applies --level, --directions or --no-crossings; false after a usage error. chosen
// is the option that set the directions before, if any.
bool ApplyRule(int id, int& chosen, CommandLine& line) {
  model::PuzzleRules& rules = line.rules;
  if (id == kOptNoCrossings) {
    rules.no_crossings = 1;
    return true;
  }
  if (id == kOptBalanced) {
    rules.balanced = 1;
    return true;
  }
  if (chosen != 0 && chosen != id) {
    return Refuse("level", " and --directions cannot be given together", line);
  }
  chosen = id;
  if (id == kOptLevel) {
    int level = 0;
    if (!TakeNumber("level", 1, 3, level, line)) return false;
    rules.directions = model::LevelDirections(level);
    return true;
  }
  std::string error = model::ParseDirections(optarg, rules.directions);
  if (error.empty()) return true;
  return Refuse("directions", ": " + error + "; use E, W, S, N, SE, NE, SW or NW", line);
}

// Whether the name ends in .pdf, in any case.
bool NamesPdf(const std::string& name) {
  return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".pdf") == 0;
}

// The output format the options ask for once all are read, or the usage error of a
// PDF option given without PDF output.
bool SettleFormat(bool format_given, CommandLine& line) {
  batch::BatchOptions& b = line.batch;
  if (!format_given && NamesPdf(b.output)) b.format = batch::Format::kPdf;
  if (b.format == batch::Format::kPdf) return true;
  const char* option = b.paper != sheets::Paper::kSystem ? "paper"
                       : b.large_print                   ? "large-print"
                       : !b.instructions.empty()         ? "instructions"
                       : !b.font.empty()                 ? "font"
                       : b.per_page != 1                 ? "per-page"
                                                         : "";
  if (*option == '\0') return true;
  return Refuse(option, " needs PDF output: --format pdf, or an --output name ending in .pdf",
                line);
}

// Applies --width, --height, --shape or --mask as given; false after a usage error.
bool ApplyOutlineOption(int id, CommandLine& line) {
  OutlineRequest& request = line.outline_request;
  if (id == kOptWidth) return TakeNumber("width", 3, model::kLargestSide, request.width, line);
  if (id == kOptHeight) return TakeNumber("height", 3, model::kLargestSide, request.height, line);
  if (id == kOptMask) return TakeName("mask", request.mask, line);
  request.shape = optarg;
  return true;
}

// Applies one recognised option; false after a usage error.
bool ApplyOption(int id, CommandLine& line) {
  batch::BatchOptions& b = line.batch;
  switch (id) {
    case kOptPuzzle:
      return TakeName("puzzle", b.puzzle, line);
    case kOptSide:
      return TakeNumber("side", batch::kSmallestSide, model::kLargestSide, b.side, line);
    case kOptSelect:
      return TakeNumber("select", 1, model::kMaxWords, b.select, line);
    case kOptSeed:
      b.seeded = true;
      return TakeNumber("seed", std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(), b.seed,
                        line);
    case kOptCount:
      return TakeNumber("count", 1, batch::kMaxCount, b.count, line);
    case kOptKey:
      b.key = true;
      return true;
    case kOptMessage: {
      b.message = optarg;
      std::string error = MessageRefusal(b.message);
      return error.empty() || Refuse("message", error, line);
    }
    case kOptOutput:
      return TakeName("output", b.output, line);
    case kOptPrint:
      b.print = true;
      return true;
    case kOptTimeout:
      return TakeNumber("timeout", 1, batch::kMaxTimeout, b.timeout, line);
    case kOptFormat: {
      int format = TakeChoice("format", {"text", "pdf"}, line);
      b.format = format == 1 ? batch::Format::kPdf : batch::Format::kText;
      return format >= 0;
    }
    case kOptPaper: {
      int paper = TakeChoice("paper", {"a4", "letter"}, line);
      b.paper = paper == 1 ? sheets::Paper::kLetter : sheets::Paper::kA4;
      return paper >= 0;
    }
    case kOptLargePrint:
      b.large_print = true;
      return true;
    case kOptJobs:
      return TakeNumber("jobs", 1, batch::kMaxJobs, b.jobs, line);
    case kOptTitle:
      return TakeSheetText("title", b.title, line);
    case kOptInstructions:
      return TakeSheetText("instructions", b.instructions, line);
    case kOptClues:
      b.clues = true;
      return true;
    case kOptNoBank:
      b.no_bank = true;
      return true;
    case kOptFont:
      b.font = optarg;
      return !b.font.empty() || Refuse("font", " needs a family name", line);
    case kOptPerPage: {
      int choice = TakeChoice("per-page", {"1", "2", "4"}, line);
      b.per_page = choice == 2 ? 4 : choice + 1;
      return choice >= 0;
    }
    default:
      return true;
  }
}

// The long option whose id getopt_long reports, or null.
const option* LongOption(int id) {
  for (const option& entry : kLongOptions) {
    if (entry.name && entry.val == id) return &entry;
  }
  return nullptr;
}

// The message for what getopt_long refused: a value missing (':'), a value given to
// an option that takes none, a short option, or a long one that is unknown or an
// abbreviation of several. optopt holds the option's id or character, 0 for the last.
std::string RefusalMessage(int id, char** argv) {
  if (const option* known = LongOption(optopt)) {
    std::string name = std::string("--") + known->name;
    return id == ':' ? "option '" + name + "' needs a value"
                     : "option '" + name + "' takes no value";
  }
  if (optopt != 0) return std::string("unknown option '-") + static_cast<char>(optopt) + "'";
  // A long option always moves optind past its own word.
  std::string typed(argv[optind - 1]);
  typed = typed.substr(0, typed.find('='));
  int matches = 0;
  for (const option& entry : kLongOptions) {
    if (typed.size() > 2 && entry.name &&
        std::string_view(entry.name).starts_with(typed.substr(2))) {
      ++matches;
    }
  }
  return (matches > 1 ? "ambiguous option '" : "unknown option '") + typed + "'";
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  bool help = false;
  bool version = false;
  bool batch_option = false;
  int directions_option = 0;
  bool format_given = false;
  optind = 0;  // a fresh scan, also when called again
  opterr = 0;
  for (;;) {
    int id = getopt_long(argc, argv, ":", kLongOptions, nullptr);
    if (id == -1) break;
    if (id == '?' || id == ':') {
      line.mode = Mode::kUsageError;
      line.error = RefusalMessage(id, argv);
      return line;
    }
    if (id == kOptHelp) {
      help = true;
    } else if (id == kOptVersion) {
      version = true;
    } else if (id == kOptQuiet) {
      line.quiet = true;
    } else if (id == kOptNoMouse) {
      line.mouse = false;
    } else if (id == kOptNoTimer) {
      line.timer = false;
    } else if (id == kOptLanguage) {
      if (!TakeLanguage(line)) return line;
    } else if (id == kOptLowercase) {
      line.language.lowercase = true;
    } else if (id == kOptLevel || id == kOptDirections || id == kOptNoCrossings ||
               id == kOptBalanced) {
      if (!ApplyRule(id, directions_option, line)) return line;
    } else if (id == kOptWidth || id == kOptHeight || id == kOptShape || id == kOptMask) {
      if (!ApplyOutlineOption(id, line)) return line;
    } else {
      batch_option = true;
      format_given = format_given || id == kOptFormat;
      if (!ApplyOption(id, line)) return line;
    }
  }
  if (optind < argc) {
    line.mode = Mode::kUsageError;
    line.error = std::string("unexpected argument '") + argv[optind] + "'";
    return line;
  }
  line.error = SettleOutline(line.outline_request, line.outline);
  if (!line.error.empty()) line.mode = Mode::kUsageError;
  if (!line.error.empty()) return line;
  if (help) {
    line.mode = Mode::kHelp;
  } else if (version) {
    line.mode = Mode::kVersion;
  } else if (batch_option && line.batch.puzzle.empty()) {
    line.mode = Mode::kUsageError;
    line.error = "the batch options need --puzzle FILE";
  } else if (batch_option && SettleFormat(format_given, line)) {
    line.mode = Mode::kBatch;
  }
  return line;
}

int ReportUsageError(const std::string& message) {
  std::fprintf(stderr, "quillorama: %s\n%s", terminal::Printable(message).c_str(), kUsageText);
  return 2;
}

}  // namespace cli
