// Whether a terminal type can show the program's screen at all, asked of its
// terminfo entry before curses takes the terminal.
#pragma once

#include <string>

namespace terminal {

// Empty when the terminal type can show the screen; else the one line that says
// why not: no type, an unknown type, or the capabilities its entry lacks. type may be null
// (TERM unset). Reads the terminfo entry only; writes nothing to the terminal.
std::string TerminalRefusal(const char* type);

}  // namespace terminal
