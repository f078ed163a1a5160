// The mouse reports a terminal sends, taken from the sequences the input parser
// has read whole, and the action each stands for.
#pragma once

#include <optional>
#include <string_view>

#include "terminal/backend.h"

namespace terminal {

// What a terminal sends after ESC [ for the mouse: "<", the button code, ";", the
// column, ";", the row and M (pressed or moved) or m (released); or the older "M"
// and three bytes of 32 plus the button code, the column and the row.
struct TerminalMouse {
  int button = 0;         // low bits the button, +4 +8 +16 modifiers, +32 moved, +64 wheel
  int x = 0;              // terminal column, 1-based
  int y = 0;              // terminal row, 1-based
  bool released = false;  // the report ended in m
};

// The "<" form's report from the bytes between ESC [ and its final byte, and that
// byte; nothing when they are no report (a field missing or too large, one too many).
std::optional<TerminalMouse> SgrReport(std::string_view params, char final_byte);

// The older form's report from its three bytes, each a value plus 32.
TerminalMouse X10Report(int button, int column, int row);

// What a report did; nothing for the buttons the program does not use (middle,
// right), for motion with no button held and for the wheel's release, which some
// terminals send after each turn.
std::optional<MouseAction> ActionOf(const TerminalMouse& mouse);

}  // namespace terminal
