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
    "  --no-timer         hide the time taken on the puzzle screen",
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
    "  --width W          the grid's width, 3 to 21 (with --height: a rectangle)",
    "  --height H         the grid's height, 3 to 21 (default for either: the side)",
    "  --shape NAME       a shaped grid drawn in the side's square or the rectangle:",
    "                     circle, diamond, heart, star, triangle, hexagon, octagon, tree",
    "  --mask FILE        a grid of a picture's cells: text with # for a cell and . for",
    "                     none (up to 21 x 21), or a PNG whose dark pixels are cells",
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
    "  --jobs N           build N puzzles at once (1 to 256; default: every CPU the",
    "                     program may use); the output is the same for any N",
};

}  // namespace

const char* const kUsageText =
    "usage: quillorama [--quiet] [--no-mouse] [--no-timer] [RULES] [LANGUAGE]\n"
    "       quillorama --help | --version\n"
    "       quillorama --puzzle FILE [RULES] [--side N] [--select N] [--seed S]\n"
    "                  [--count N] [--key] [--message TEXT] [--output FILE] [--print]\n"
    "                  [--timeout SECONDS] [--format text|pdf] [--paper a4|letter]\n"
    "                  [--large-print] [--title TEXT] [--instructions TEXT] [--clues]\n"
    "                  [--no-bank] [--font FAMILY] [--per-page 1|2|4] [--jobs N]\n"
    "                  [LANGUAGE]\n"
    "RULES: [--level N | --directions LIST] [--no-crossings] [--balanced]\n"
    "       [--width W] [--height H] [--shape NAME | --mask FILE]\n"
    "LANGUAGE: [--language CODE] [--lowercase]\n";

std::string HelpText() {
  std::string text = kUsageText;
  for (const char* line : kHelpLines) text += std::string(line) + "\n";
  return text;
}

}  // namespace cli
