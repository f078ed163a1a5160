// The letter of a grid cell: one value per cell. The letters A to Z keep their
// character codes (65..90), and the empty cell is '.'.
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

// Whether a cell value is one of the letters A to Z.
constexpr bool IsLetter(int value) { return value >= kFirstLetter && value <= kLastLetter; }

// The place of a letter in the alphabet, 0..25 (A is 0); -1 for any other value.
constexpr int LetterIndex(int value) { return IsLetter(value) ? value - kFirstLetter : -1; }

}  // namespace model
