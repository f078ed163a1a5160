// The Unicode operations on words and letters, all through ICU: checking UTF-8,
// NFC normalisation, splitting text into the letters a reader sees (extended grapheme
// clusters), what kind of letter one of them is, and case mapping under a language's
// rules. Text in and out is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace model {

// Whether the bytes are well-formed UTF-8 (no stray continuation byte, overlong form,
// surrogate or code point past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The text in Normalisation Form C; valid UTF-8 in, valid UTF-8 out.
std::string Nfc(std::string_view text);

// The text cut into extended grapheme clusters, in order.
std::vector<std::string> Graphemes(std::string_view text);

// Whether a cluster is one letter: a code point of a letter category followed by
// combining marks alone.
bool IsOneLetter(std::string_view cluster);

// The terminal columns a cluster takes: 2 for an East Asian wide or full-width base,
// else 1 (marks add nothing).
int Columns(std::string_view cluster);

// Whether a cluster's base is written left to right (not Hebrew, Arabic and the like).
bool IsLeftToRight(std::string_view cluster);

// The script of a cluster's base as Unicode names it ("Latin", "Greek", "Cyrillic").
std::string_view ScriptName(std::string_view cluster);

// The base letter of a cluster that is a letter plus combining marks (É gives E, Й
// gives И); the cluster itself when it carries no mark.
std::string BaseLetter(std::string_view cluster);

// The text in upper or lower case under the case rules of a language ("tr", "el",
// "de"; "" for Unicode's default rules): Turkish i to İ and I to ı, German ß to SS, the
// Greek final sigma, Greek capitals without their accents.
std::string Upper(std::string_view text, std::string_view language);
std::string Lower(std::string_view text, std::string_view language);

// Whether a sorts before b in a word list: by Unicode's default collation (Ä beside
// A, not after Z) when either holds a letter beyond ASCII, else byte by byte.
bool SortsBefore(std::string_view a, std::string_view b);

}  // namespace model
