// Text helpers shared by the screens, the files and the printer: trailing blanks off,
// letters to upper case.
#pragma once

#include <string>
#include <string_view>

namespace console {

// The text without its trailing spaces (the padding of a name field).
std::string_view TrimRight(std::string_view text);

// The letter a-z in upper case; every other byte as it is.
char UpperChar(char c);

// The text with its letters a-z in upper case.
std::string Upper(std::string_view text);

}  // namespace console
