// The letter of a grid cell: one value per cell. The letters A to Z keep their
// character codes (65..90), and the empty cell is '.'. A letter beyond A to Z (one
// grapheme cluster, such as Ñ, Σ or Ж) takes a code from kFirstExtraLetter up, handed
// out by model/letter_table in the order the program first meets it.
#pragma once

#include <cstdint>

namespace model {

using Letter = std::uint8_t;

// The cell no word and no filler holds yet.
constexpr Letter kEmptyLetter = '.';
// A cell that is no part of the puzzle: it blocks every word and takes no filler.
constexpr Letter kNoCell = 0;

// The letters of the alphabet, first and last, and how many there are.
constexpr Letter kFirstLetter = 'A';
constexpr Letter kLastLetter = 'Z';
constexpr int kLetterCount = kLastLetter - kFirstLetter + 1;

// The codes of the letters beyond A to Z: kFirstExtraLetter..255.
constexpr int kFirstExtraLetter = 128;
constexpr int kExtraLetterCount = 256 - kFirstExtraLetter;
// Every letter code: A to Z, then the others.
constexpr int kAllLetterCount = kLetterCount + kExtraLetterCount;

// Whether a cell value is a letter: A to Z, or a code beyond them.
constexpr bool IsLetter(int value) {
  return (value >= kFirstLetter && value <= kLastLetter) ||
         (value >= kFirstExtraLetter && value < 256);
}

// The place of a letter among every letter code, 0..kAllLetterCount-1 (A is 0, the
// first letter beyond Z is 26); -1 for any other value.
constexpr int LetterIndex(int value) {
  if (value >= kFirstLetter && value <= kLastLetter) return value - kFirstLetter;
  if (value >= kFirstExtraLetter && value < 256) return value - kFirstExtraLetter + kLetterCount;
  return -1;
}

}  // namespace model
