// String capabilities of the terminfo entry curses has loaded for the terminal.
#include "terminal/terminfo.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

namespace terminal {

const char* Capability(const char* name) {
  const char* text = tigetstr(const_cast<char*>(name));
  return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
}

}  // namespace terminal
