// Trailing-space trimming and upper case, for plain ASCII letters only: bytes above
// 127 are CP437 codes and stay as they are.
#include "console/text.h"

namespace console {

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

}  // namespace console
