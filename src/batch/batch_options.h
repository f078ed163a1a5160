// What the batch mode is asked for: the word file, the puzzles, their output and the
// bounds the command line checks before any file is read.
#pragma once

#include <cstdint>
#include <string>

#include "sheets/puzzle_sheet.h"

namespace batch {

// Bounds the parser checks before any file is read.
constexpr int kSmallestSide = 3;
constexpr int kMaxCount = 10000;
constexpr int kMaxTimeout = 86400;
constexpr int kDefaultTimeout = 30;

// How the batch output is written: the text layout or PDF puzzle sheets.
enum class Format { kText, kPdf };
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
  sheets::Paper paper = sheets::Paper::kSystem;  // the PDF's paper
  bool large_print = false;  // PDF grid letters and word bank 1.4 times their size
  int jobs = 0;              // puzzles built at once, 1..256; 0 for the CPUs allowed
  std::string title;         // "" for the list's title, else printable text, at most 80 characters
  std::string instructions;  // "" for the PDF's sentence of count and directions; ditto
  bool clues = false;        // a clue list's clues, numbered, in place of its words
  bool no_bank = false;      // the puzzle lists no words, only how many there are
  std::string font;          // "" for the sheets' own family, else a fontconfig family
  int per_page = 1;          // puzzles on each PDF page: 1, 2 or 4
};

}  // namespace batch
