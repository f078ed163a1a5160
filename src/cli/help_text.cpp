// The usage and the help text: a line for every option, in the order of the option
// table of the parser.
#include <string>

#include "cli/command_line.h"

namespace cli {
namespace {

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
    "  --balanced         fair placement: every direction as often, words ending on",
    "                     every edge, no word readable twice (recommended for class sets)",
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
    "  --large-print      PDF grid letters, word bank and heading 1.4 times as large",
    "  --title TEXT       the heading instead of QUILLORAMA PUZZLE NAME (80 characters)",
    "  --instructions TEXT  the PDF's instruction sentence (at most 80 characters)",
    "  --clues            list the clues of a clue list (WORD<TAB>clue or WORD: clue",
    "                     lines), numbered, instead of the words; the key pairs them",
    "  --no-bank          list no words, only how many; the answer key lists them",
    "  --font FAMILY      the PDF's font family, as fontconfig names it",
    "  --per-page 1|2|4   puzzles on each PDF page, and answer keys likewise",
};

}  // namespace

const char* const kUsageText =
    "usage: quillorama [--quiet] [--no-mouse] [RULES]\n"
    "       quillorama --help | --version\n"
    "       quillorama --puzzle FILE [RULES] [--side N] [--select N] [--seed S]\n"
    "                  [--count N] [--key] [--message TEXT] [--output FILE] [--print]\n"
    "                  [--timeout SECONDS] [--format text|pdf] [--paper a4|letter]\n"
    "                  [--large-print] [--title TEXT] [--instructions TEXT] [--clues]\n"
    "                  [--no-bank] [--font FAMILY] [--per-page 1|2|4]\n"
    "RULES: [--level N | --directions LIST] [--no-crossings] [--balanced]\n";

std::string HelpText() {
  std::string text = kUsageText;
  for (const char* line : kHelpLines) text += std::string(line) + "\n";
  return text;
}

}  // namespace cli
