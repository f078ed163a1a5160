// Text helpers shared by the screens, the files and the printer: trailing blanks off,
// letters to upper case, outside text made safe for a terminal.
#pragma once

#include <string>
#include <string_view>

namespace terminal {

// The text without its trailing spaces (the padding of a name field).
std::string_view TrimRight(std::string_view text);

// The letter a-z in upper case; every other byte as it is.
char UpperChar(char c);

// The text with its letters a-z in upper case.
std::string Upper(std::string_view text);

// The text as a message on a terminal may show it: control characters, and bytes that
// are no UTF-8 character, written as escapes ("\e" for ESC, else "\x07" and so on),
// so outside text (a file name, the terminal type) cannot act on the terminal.
std::string Printable(std::string_view text);

}  // namespace terminal
