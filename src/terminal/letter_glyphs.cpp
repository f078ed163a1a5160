// The letter glyph table, one for the program, behind a lock: the model may hand out
// codes on any thread.
#include "terminal/letter_glyphs.h"

#include <langinfo.h>

#include <array>
#include <mutex>

namespace terminal {
namespace {

struct Glyphs {
  std::mutex lock;
  std::array<std::string, 256> text;  // by letter code; "" for the code's own character
};

Glyphs& TheGlyphs() {
  static Glyphs glyphs;
  return glyphs;
}

}  // namespace

bool LocaleIsUtf8() { return std::string_view(nl_langinfo(CODESET)) == "UTF-8"; }

void DefineLetterGlyph(int code, std::string_view text) {
  Glyphs& g = TheGlyphs();
  std::lock_guard<std::mutex> hold(g.lock);
  g.text[code & 0xff].assign(text);
}

bool HasLetterGlyph(int code) {
  Glyphs& g = TheGlyphs();
  std::lock_guard<std::mutex> hold(g.lock);
  return !g.text[code & 0xff].empty();
}

std::string LetterGlyph(int code) {
  Glyphs& g = TheGlyphs();
  std::lock_guard<std::mutex> hold(g.lock);
  const std::string& text = g.text[code & 0xff];
  return text.empty() ? std::string(1, static_cast<char>(code)) : text;
}

}  // namespace terminal
