// The code page 437 glyph tables: the Unicode forms, and the narrow forms for a
// locale without UTF-8, which must never leave a glyph blank or send a control.
#include "terminal/glyphs.h"

#include <gtest/gtest.h>

namespace {

using terminal::NarrowGlyph;

TEST(Glyphs, UnicodeFormsOfBoxesBlocksAndControlCodes) {
  std::array<wchar_t, 256> glyphs = terminal::UnicodeGlyphs();
  struct Case {
    int code;
    wchar_t glyph;
  };
  for (Case c :
       {Case{0, L' '}, Case{1, L'\u263A'}, Case{24, L'\u2191'}, Case{31, L'\u25BC'}, Case{65, L'A'},
        Case{127, L'\u2302'}, Case{128, L'\u00C7'}, Case{176, L'\u2591'}, Case{186, L'\u2551'},
        Case{187, L'\u2557'}, Case{188, L'\u255D'}, Case{200, L'\u255A'}, Case{201, L'\u2554'},
        Case{205, L'\u2550'}, Case{219, L'\u2588'}, Case{225, L'\u00DF'}, Case{254, L'\u25A0'},
        Case{255, L'\u00A0'}}) {
    EXPECT_EQ(glyphs[c.code], c.glyph) << c.code;
  }
}

TEST(Glyphs, AsciiLocaleDrawsEveryGlyphVisibly) {
  std::array<NarrowGlyph, 256> glyphs = terminal::NarrowGlyphs("ANSI_X3.4-1968");
  for (int b = 0; b < 256; ++b) {
    const NarrowGlyph& g = glyphs[b];
    bool blank = b == 0 || b == 32 || b == 255;
    if (blank) {
      EXPECT_EQ(g.ch, ' ') << b;
      continue;
    }
    EXPECT_TRUE(g.ch > 32 && g.ch < 127) << b << " -> " << int(g.ch);
  }
  struct Case {
    int code;
    bool line_drawing;
    char ch;
  };
  for (Case c :
       {Case{201, true, 'l'}, Case{187, true, 'k'}, Case{200, true, 'm'}, Case{188, true, 'j'},
        Case{205, true, 'q'}, Case{186, true, 'x'}, Case{219, true, '0'}, Case{177, true, 'a'},
        Case{65, false, 'A'}, Case{130, false, 'e'}}) {
    EXPECT_EQ(glyphs[c.code].line_drawing, c.line_drawing) << c.code;
    EXPECT_EQ(glyphs[c.code].ch, c.ch) << c.code;
  }
}

TEST(Glyphs, SingleByteLocaleKeepsItsOwnLetters) {
  std::array<NarrowGlyph, 256> glyphs = terminal::NarrowGlyphs("ISO-8859-1");
  EXPECT_EQ(glyphs[130].ch, 0xE9);  // é
  EXPECT_EQ(glyphs[225].ch, 0xDF);  // ß
  EXPECT_FALSE(glyphs[225].line_drawing);
}

}  // namespace
