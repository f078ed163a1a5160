// The command line: the interactive program by default (--quiet silences it,
// --no-mouse leaves the mouse to the terminal), --help and --version, the rules every
// puzzle follows in either mode (the directions its words read in, whether they
// cross), and the batch options that build puzzles from a word file without a
// terminal.
#pragma once

#include <cstdint>
#include <string>

#include "frame/state.h"

namespace batch {

// Bounds the parser checks before any file is read.
constexpr int kSmallestSide = 3;
constexpr int kMaxCount = 10000;
constexpr int kMaxTimeout = 86400;
constexpr int kDefaultTimeout = 30;

// How the batch output is written: the text layout or PDF puzzle sheets.
enum class Format { kText, kPdf };
// The sheets' paper; kSystem is the paper libpaper reports.
enum class Paper { kSystem, kA4, kLetter };

// What the batch options ask for; 0 in side or select means the list's own default.
struct BatchOptions {
  std::string puzzle;             // the word file, any path
  int side = 0;                   // 0, or 3..21 (the list's smallest side is checked later)
  int select = 0;                 // 0 for every word, or 1..60
  std::uint32_t seed = 0;         // the first puzzle's seed
  bool seeded = false;            // whether --seed was given
  int count = 1;                  // puzzles, 1..kMaxCount
  bool key = false;               // an answer key after each puzzle
  std::string message;            // "" or what the leftover cells spell: letters, blanks, marks
  std::string output;             // "" for standard output
  bool print = false;             // the whole output as one printer job
  int timeout = kDefaultTimeout;  // seconds per puzzle, 1..kMaxTimeout
  Format format = Format::kText;  // PDF by --format, or by an --output name ending in .pdf
  Paper paper = Paper::kSystem;   // the PDF's paper
  bool large_print = false;       // PDF grid letters and word bank 1.4 times their size
};

enum class Mode { kInteractive, kHelp, kVersion, kBatch, kUsageError };

struct CommandLine {
  Mode mode = Mode::kInteractive;
  bool quiet = false;        // no tones; the beep rings the terminal bell
  bool mouse = true;         // mouse reports where the terminal sends them
  frame::PuzzleRules rules;  // the directions and crossings of every puzzle, in either mode
  BatchOptions batch;
  std::string error;  // one line, for kUsageError
};

// Reads argv with GNU-style long options (unique abbreviations and --name=value
// included). Never prints.
CommandLine ParseCommandLine(int argc, char** argv);

// The usage lines, each ended by a newline.
extern const char* const kUsageText;
// What --help prints: the usage and a line for every option.
std::string HelpText();

// A usage error on stderr: "quillorama: " and the message, then the usage. Returns
// the exit status, 2.
int ReportUsageError(const std::string& message);

}  // namespace batch
