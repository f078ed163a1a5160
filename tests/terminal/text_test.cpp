// Outside text in a message: control characters and bytes that are no character
// become escapes; every printable character, UTF-8 included, stays as it is.
#include "terminal/text.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableTest, ControlsAndStrayBytesBecomeEscapes) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"P1.TXT and -_/~", "P1.TXT and -_/~"},
      {"\x1b]2;PWNED\x07\x1b[2J", "\\e]2;PWNED\\x07\\e[2J"},
      {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
      {"\x7f\x01", "\\x7f\\x01"},
      {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80 \xc2\xa0",
       "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80 \xc2\xa0"},
      // C1 controls (CSI among them), alone or encoded, overlong forms, surrogates
      // and a sequence cut short.
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},
      {"\x9b", "\\x9b"},
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"end\xc3", "end\\xc3"},
  };
  for (const Case& c : cases) EXPECT_EQ(terminal::Printable(c.text), c.shown) << c.shown;
}

}  // namespace
