// The terminal type check against the installed terminfo entries: the types the
// program draws on pass, types without cursor addressing and unknown types are
// refused with a line naming the type and what it lacks.
#include "terminal/terminal_type.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalTypeTest, RefusesTypesThatCannotShowTheScreen) {
  struct Case {
    const char* type;
    const char* refusal;
  } cases[] = {
      {"xterm-256color", ""},
      {"xterm-16color", ""},
      {"xterm", ""},
      {"vt100", ""},
      {"dumb", "terminal type \"dumb\" lacks cursor addressing (cup)"},
      {"lpr", "terminal type \"lpr\" lacks cursor addressing (cup)"},
      {"glasstty", "terminal type \"glasstty\" lacks cursor addressing (cup)"},
      {"no-such-terminal", "unknown terminal type \"no-such-terminal\""},
      {"", "the terminal type is not set (TERM)"},
      {nullptr, "the terminal type is not set (TERM)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(terminal::TerminalRefusal(c.type), c.refusal) << (c.type ? c.type : "(unset)");
  }
}

}  // namespace
