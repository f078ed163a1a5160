// The glyphs of the letter cells a page holds: for every letter code (A to Z and the
// codes beyond them, model/letters.h) the text a terminal shows for it, in the case
// the letters are shown in. The model defines them as it hands codes out.
#pragma once

#include <string>
#include <string_view>

namespace terminal {

// Whether the locale's codeset is UTF-8, so that letters beyond ASCII can be drawn.
bool LocaleIsUtf8();

// Sets the text (UTF-8, one letter) a letter cell of code shows.
void DefineLetterGlyph(int code, std::string_view text);

// Whether code has a glyph of its own: a letter beyond A to Z, or one shown in
// another case.
bool HasLetterGlyph(int code);

// The text a letter cell of code shows: its definition, else the code's own
// character.
std::string LetterGlyph(int code);

}  // namespace terminal
