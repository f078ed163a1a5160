// The letters beyond A to Z as codes: the one table, for the whole program, of the
// grapheme clusters the codes from kFirstExtraLetter up stand for, and the spelling
// of a puzzle word (UTF-8, NFC, upper case) as letter codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/letters.h"

namespace model {

// How letters are shown: as kept (upper case), or in lower case under a language's
// case rules (the Turkish dotless ı, the Greek final sigma at a word's end).
struct LetterCase {
  bool lower = false;  // --lowercase
  std::string rules;   // ICU language of the case rules; "" for Unicode's default
};

// The code of one letter (a grapheme cluster in NFC): its character code for A to Z,
// else its code in the table, which takes it in when it is new; kNoCell once the
// table is full.
Letter LetterCode(std::string_view cluster);

// The letter a code stands for ("A", "Ñ"); a code below kFirstExtraLetter is its own
// character ('.' the empty cell); "" for a code the table does not hold.
std::string LetterText(Letter code);

// How many codes beyond A to Z the table has handed out, 0..kExtraLetterCount.
int ExtraLettersInUse();

// The letters of a word as codes, in reading order; empty when one of them cannot
// take a code. A word of A to Z alone is spelt byte by byte.
std::vector<Letter> Spell(std::string_view word);

// The letter codes of a word as text, one byte a letter, as the screens write words
// and the grid (console::WriteLettersAt); "" when Spell gives nothing.
std::string CodeText(std::string_view word);

// Text for a screen as letter codes: ASCII as it is (control characters as blanks),
// each letter beyond it as its code, anything else as '?'.
std::string ScreenText(std::string_view text);

// Makes the screens show every letter code in the given case from now on: the glyph
// of each letter beyond A to Z, and of A to Z themselves in lower case.
void ShowLettersIn(const LetterCase& shown);

// How many letters (grapheme clusters) a word has: its length for ASCII text; for a
// word whose letters cannot all take a code, 0.
int LetterCount(std::string_view word);

// A letter as shown: its text, lower-cased when the case says so.
std::string ShownLetter(Letter code, const LetterCase& shown);

// A puzzle word as shown; a word of A to Z in upper case is returned as it is.
std::string ShownWord(std::string_view word, const LetterCase& shown);

// Whether text is ASCII alone.
bool IsAscii(std::string_view text);

}  // namespace model
