// The terminal type check: a full-screen program cannot draw on a terminal that
// cannot move its cursor (a dumb or hard-copy terminal) and would only write blanks
// there, so such a type is refused with the names of what its entry lacks.
#include "terminal/terminal_type.h"

#include "terminal/terminfo.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

namespace terminal {
namespace {

struct Need {
  const char* capability;  // the terminfo name
  const char* what;        // what it gives the program, as the refusal names it
};

// What drawing the screen needs of a terminal; colours, line drawing, the cursor
// shape and the keypad all have fallbacks.
constexpr Need kNeeds[] = {
    {"cup", "cursor addressing"},
};

}  // namespace

std::string TerminalRefusal(const char* type) {
  std::string name = type ? type : "";
  // setupterm refuses a hard-copy terminal (status 1) but still reads its entry.
  int status = 0;
  bool usable = !name.empty() && setupterm(name.c_str(), STDOUT_FILENO, &status) == OK;
  std::string missing;
  if (usable || status == 1) {
    for (const Need& need : kNeeds) {
      if (Capability(need.capability)) continue;
      missing +=
          (missing.empty() ? "" : ", ") + std::string(need.what) + " (" + need.capability + ")";
    }
    if (missing.empty() && !usable) missing = "a screen (hard copy)";
  }
  if (cur_term) del_curterm(cur_term);
  if (name.empty()) return "the terminal type is not set (TERM)";
  if (!usable && status != 1) return "unknown terminal type \"" + name + "\"";
  if (missing.empty()) return "";
  return "terminal type \"" + name + "\" lacks " + missing;
}

}  // namespace terminal
