// How the 256 code page 437 characters are drawn on a terminal: as Unicode where
// the locale is UTF-8, else as line-drawing (ACS) characters or bytes of the
// locale's own character set.
#pragma once

#include <array>
#include <string>

namespace terminal {

// The Unicode character of every code page 437 byte; the codes below 32 and 127 are
// their graphic forms (smileys, arrows, the house), 0 is a space.
std::array<wchar_t, 256> UnicodeGlyphs();

// One character on a terminal without UTF-8: a line-drawing character named by its
// letter in the terminal's alternate character set (the letters ncurses's ACS_
// names stand for), or a byte of the locale's character set.
struct NarrowGlyph {
  bool line_drawing = false;
  unsigned char ch = ' ';
};

// The narrow form of every code page 437 byte for a locale of the given character
// set (nl_langinfo(CODESET)); never a control character or a blank for a glyph.
std::array<NarrowGlyph, 256> NarrowGlyphs(const std::string& codeset);

}  // namespace terminal
