// Command-line parsing through getopt_long. Every option is long-only; the table
// below and the help lines list them in the same order.
#include "cli/command_line.h"

#include <getopt.h>
#include <strings.h>

#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "cli/language_options.h"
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
  kOptLevel,
  kOptDirections,
  kOptNoCrossings,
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
  kOptLanguage,
  kOptLowercase,
};

const option kLongOptions[] = {
    {"help", no_argument, nullptr, kOptHelp},
    {"version", no_argument, nullptr, kOptVersion},
    {"quiet", no_argument, nullptr, kOptQuiet},
    {"no-mouse", no_argument, nullptr, kOptNoMouse},
    {"level", required_argument, nullptr, kOptLevel},
    {"directions", required_argument, nullptr, kOptDirections},
    {"no-crossings", no_argument, nullptr, kOptNoCrossings},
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
    {"language", required_argument, nullptr, kOptLanguage},
    {"lowercase", no_argument, nullptr, kOptLowercase},
    {nullptr, 0, nullptr, 0},
};

constexpr const char* kHelpLines[] = {
    "A word-search puzzle maker for the terminal. Without options it runs full screen in",
    "the folder that holds your word files (*.Q_R).",
    "",
    "  --help             show this help and exit",
    "  --version          show the version and exit",
    "  --quiet            play no tones (they keep their length); the beep rings the",
    "                     terminal's bell",
    "  --no-mouse         leave the mouse to the terminal (no clicks or drags)",
    "  --level N          how the words may read: 1 across and down, 2 also",
    "                     diagonally to the right, 3 every way (the default)",
    "  --directions LIST  the ways the words may read, comma-separated from E (left to",
    "                     right), W, S (top to bottom), N, SE, NE, SW and NW",
    "  --no-crossings     no two words share a cell",
    "  --language CODE    read the word list as words of a language (de, es, el, ru,",
    "                     ...) and draw the filler from its alphabet; without it a",
    "                     list beyond A to Z takes the locale's language if it fits",
    "  --lowercase        show the grid, the words, the sheets and the keys in lower",
    "                     case",
    "  --puzzle FILE      build a puzzle from the word file FILE and write it as text",
    "  --side N           the grid's side, from the list's smallest side to 21",
    "                     (default: the side the options menu would propose)",
    "  --select N         hide N words chosen at random (default: every word)",
    "  --seed S           build the puzzle from seed S, 0 to 4294967295; without it the",
    "                     seed comes from the clock and is shown on standard error",
    "  --count N          N puzzles from seeds S, S+1, ..., one a page (1 to 10000)",
    "  --key              follow each puzzle by its answer key",
    "  --message TEXT     the leftover cells spell TEXT's letters before the random",
    "                     ones; the answer key names it",
    "  --output FILE      write to FILE instead of standard output",
    "  --print            send everything to the printer as one job",
    "  --timeout SECONDS  give up a puzzle that takes longer (default 30, at most 86400)",
    "  --format text|pdf  the text layout (the default) or PDF puzzle sheets, which an",
    "                     --output name ending in .pdf also asks for",
    "  --paper a4|letter  the PDF's paper (default: the system's paper, else A4)",
    "  --large-print      PDF grid letters and word bank 1.4 times as large",
};

// The whole text as a number from low to high; false for anything else (signs,
// blanks and an empty text included).
template <class Number>
bool ParseNumber(const char* text, Number low, Number high, Number& value) {
  std::string_view view(text);
  unsigned long long parsed = 0;
  auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), parsed);
  if (ec != std::errc() || end != view.data() + view.size()) return false;
  if (parsed < static_cast<unsigned long long>(low) ||
      parsed > static_cast<unsigned long long>(high)) {
    return false;
  }
  value = static_cast<Number>(parsed);
  return true;
}

// "--side must be a number from 3 to 21".
std::string RangeMessage(const char* name, unsigned long long low, unsigned long long high) {
  return std::string("--") + name + " must be a number from " + std::to_string(low) + " to " +
         std::to_string(high);
}

// The option's value into value when it lies in low..high; the error otherwise.
template <class Number>
bool TakeNumber(const char* name, Number low, Number high, Number& value, CommandLine& line) {
  if (ParseNumber(optarg, low, high, value)) return true;
  line.mode = Mode::kUsageError;
  line.error = RangeMessage(name, static_cast<unsigned long long>(low),
                            static_cast<unsigned long long>(high));
  return false;
}

// A usage error of the option name.
bool Refuse(const char* name, const std::string& why, CommandLine& line) {
  line.mode = Mode::kUsageError;
  line.error = std::string("--") + name + why;
  return false;
}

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

// The option's value, in either case, as the index of one of the names; -1 after
// the usage error.
int TakeChoice(const char* option_name, std::initializer_list<std::string_view> names,
               CommandLine& line) {
  int index = 0;
  for (std::string_view name : names) {
    if (strcasecmp(optarg, std::string(name).c_str()) == 0) return index;
    ++index;
  }
  Refuse(option_name,
         " must be " + std::string(*names.begin()) + " or " + std::string(*(names.end() - 1)),
         line);
  return -1;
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
                                                         : "";
  if (*option == '\0') return true;
  return Refuse(option, " needs PDF output: --format pdf, or an --output name ending in .pdf",
                line);
}

// The option's value into name unless it is empty.
bool TakeName(const char* option_name, std::string& name, CommandLine& line) {
  name = optarg;
  if (!name.empty()) return true;
  line.mode = Mode::kUsageError;
  line.error = std::string("--") + option_name + " needs a file name";
  return false;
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

const char* const kUsageText =
    "usage: quillorama [--quiet] [--no-mouse] [RULES] [LANGUAGE]\n"
    "       quillorama --help | --version\n"
    "       quillorama --puzzle FILE [RULES] [--side N] [--select N] [--seed S]\n"
    "                  [--count N] [--key] [--message TEXT] [--output FILE] [--print]\n"
    "                  [--timeout SECONDS] [--format text|pdf] [--paper a4|letter]\n"
    "                  [--large-print] [LANGUAGE]\n"
    "RULES: [--level N | --directions LIST] [--no-crossings]\n"
    "LANGUAGE: [--language CODE] [--lowercase]\n";

std::string HelpText() {
  std::string text = kUsageText;
  for (const char* line : kHelpLines) text += std::string(line) + "\n";
  return text;
}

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
    } else if (id == kOptLanguage) {
      if (!TakeLanguage(line)) return line;
    } else if (id == kOptLowercase) {
      line.language.lowercase = true;
    } else if (id == kOptLevel || id == kOptDirections || id == kOptNoCrossings) {
      if (!ApplyRule(id, directions_option, line)) return line;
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
