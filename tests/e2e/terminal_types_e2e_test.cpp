// Terminal types in a real terminal: every text colour on every background read
// back on a 256-colour, a 16-colour and an 8-colour terminal, and the refusal of a
// terminal that cannot show the screen, which leaves the terminal as it was.
#include <gtest/gtest.h>

#include <string>

#include "e2e/harness.h"

namespace {

using e2e::Session;

struct PaletteCase {
  const char* term;
  bool bright_as_bold;  // an 8-colour terminal shows bright colours as bold dark ones
};

class TerminalPalette : public ::testing::TestWithParam<PaletteCase> {};

// The colour probe's chart: fg's digit at row 3 + bg, column 1 + fg.
TEST_P(TerminalPalette, ShowsEveryColourOnEveryBackground) {
  Session probe("", {std::string("TERM=") + GetParam().term}, QUILLORAMA_COLOUR_PROBE);
  ASSERT_TRUE(probe.WaitForTextAt(1, 1, "ready")) << probe.Screen();
  ASSERT_TRUE(probe.WaitForTextAt(10, 1, "0123456789ABCDEF")) << probe.Screen();
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      e2e::CellInfo cell = probe.CellAt(3 + bg, 1 + fg);
      EXPECT_EQ(cell.fg, fg) << fg << " on " << bg;
      EXPECT_EQ(cell.bg, bg) << fg << " on " << bg;
      EXPECT_EQ(cell.bold, GetParam().bright_as_bold && fg >= 8) << fg << " on " << bg;
      EXPECT_FALSE(cell.blink) << fg << " on " << bg;
    }
  }
  probe.Send("\x1b");
  EXPECT_EQ(probe.WaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalPalette,
                         ::testing::Values(PaletteCase{"xterm-256color", false},
                                           PaletteCase{"xterm-16color", false},
                                           PaletteCase{"xterm", true}),
                         [](const ::testing::TestParamInfo<PaletteCase>& info) {
                           std::string name = info.param.term;
                           std::erase(name, '-');
                           return name;
                         });

// The refusal is the only thing written: one line, no screen set-up before it.
TEST(TerminalRefusal, TerminalWithoutCursorAddressingOrUnknownIsRefusedUntouched) {
  struct Case {
    const char* term;
    const char* line;
  } cases[] = {
      {"dumb", "quillorama: terminal type \"dumb\" lacks cursor addressing (cup)"},
      {"no-such-terminal", "quillorama: unknown terminal type \"no-such-terminal\""},
      // A type that would set the window title and clear the screen is only shown.
      {"\x1b]2;PWNED\a\x1b[2J", "quillorama: unknown terminal type \"\\e]2;PWNED\\x07\\e[2J\""},
  };
  for (const Case& c : cases) {
    Session session("", {std::string("TERM=") + c.term});
    EXPECT_EQ(session.WaitExit(), 1) << c.term;
    std::string line = c.line;
    EXPECT_EQ(session.Row(1), line + std::string(80 - line.size(), ' ')) << c.term;
    EXPECT_EQ(session.Screen().find_first_not_of(" \n", line.size()), std::string::npos)
        << session.Screen();
    // The line and the terminal's CR LF, not a byte more.
    EXPECT_EQ(session.BytesReceived(), static_cast<long>(line.size() + 2)) << c.term;
  }
}

}  // namespace
