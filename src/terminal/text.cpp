// Trailing-space trimming and upper case, for plain ASCII letters only: bytes above
// 127 are CP437 codes and stay as they are; and outside text made safe to show.
#include "terminal/text.h"

#include <algorithm>
#include <cstdio>

namespace terminal {
namespace {

// The length of the UTF-8 sequence text starts with when it is a character from
// U+00A0 on (so no C1 control, overlong form or surrogate); 0 otherwise.
size_t CharacterLength(std::string_view text) {
  auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0; };
  unsigned char lead = byte(0);
  if (lead < 0xc2 || lead > 0xf4) return 0;
  size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  unsigned char low = lead == 0xc2 || lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xbf) return 0;
  }
  return length;
}

}  // namespace

std::string_view TrimRight(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperChar(c);
  return out;
}

std::string Printable(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    unsigned char c = static_cast<unsigned char>(text[0]);
    size_t length = c >= 0x20 && c < 0x7f ? 1 : CharacterLength(text);
    if (length > 0) {
      shown += text.substr(0, length);
    } else if (c == 0x1b) {
      shown += "\\e";
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      shown += escape;
    }
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return shown;
}

}  // namespace terminal
