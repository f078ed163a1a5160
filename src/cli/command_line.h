// The command line: the interactive program by default (--quiet silences it,
// --no-mouse leaves the mouse to the terminal, --no-timer hides the clock), --help and
// --version, the rules every puzzle follows in either mode (the directions its words
// read in, whether they cross, the grid's outline), and the batch options that build
// puzzles from a word file without a terminal.
#pragma once

#include <string>

#include "batch/batch_options.h"
#include "cli/outline_options.h"
#include "model/state.h"

namespace cli {

enum class Mode { kInteractive, kHelp, kVersion, kBatch, kUsageError };

struct CommandLine {
  Mode mode = Mode::kInteractive;
  bool quiet = false;              // no tones; the beep rings the terminal bell
  bool mouse = true;               // mouse reports where the terminal sends them
  bool timer = true;               // the puzzle screen shows the time taken
  model::PuzzleRules rules;        // the directions and crossings of every puzzle, in either mode
  model::LanguageChoice language;  // --language and --lowercase, in either mode
  OutlineRequest outline_request;  // the outline options as given
  model::GridOutline outline;      // the grid's outline in either mode, a square by default
  batch::BatchOptions batch;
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

}  // namespace cli
