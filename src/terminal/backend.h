// The one platform seam: everything the console needs from the outside world.
// The terminal backend drives a real terminal; the scripted backend drives tests.
#pragma once

#include <array>

namespace terminal {

constexpr int kRows = 25;
constexpr int kCols = 80;

// One screen cell: a code page 437 character and a PC attribute byte; or, for a
// letter of a word or the grid, a letter code whose glyph terminal/letter_glyphs holds.
struct Cell {
  unsigned char ch = ' ';
  unsigned char attr = 7;
  bool letter = false;  // ch is a letter code, not a code page 437 character
  bool operator==(const Cell&) const = default;
};

using Page = std::array<std::array<Cell, kCols>, kRows>;

// Cursor position (1-based), visibility and shape in scan lines (0..7).
struct CursorState {
  int row = 1;
  int col = 1;
  bool shown = false;
  int top = 6;
  int bottom = 7;
  bool operator==(const CursorState&) const = default;
};

// Raw key codes a backend delivers: below 256 a character, kExtended + scan code for
// an extended key, kKeypad + digit for a keypad key whose meaning follows Num Lock,
// MouseCode(report) for a mouse report, kCharacter + code point for a character
// beyond ASCII typed in a UTF-8 terminal.
constexpr int kNoKey = -1;
constexpr int kExtended = 256;
constexpr int kKeypad = 512;
constexpr int kMouse = 1024;
constexpr int kCharacter = 1 << 21;

// What the pointer did: the left button pressed, moved while held or released, or
// the wheel turned up or down.
enum class MouseAction { kPress, kDrag, kRelease, kWheelUp, kWheelDown };

// A mouse report at a cell of the page (1-based); row and column 0 off the page.
struct MouseReport {
  MouseAction action = MouseAction::kPress;
  int row = 0;
  int col = 0;
  bool operator==(const MouseReport&) const = default;
};

constexpr int MouseCode(const MouseReport& report) {
  return kMouse + (static_cast<int>(report.action) << 12) + (report.row << 7) + report.col;
}

constexpr MouseReport ReportOfCode(int raw) {
  int code = raw - kMouse;
  return {static_cast<MouseAction>(code >> 12), (code >> 7) & 31, code & 127};
}

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows a page and the cursor.
  virtual void Present(const Page& page, const CursorState& cursor) = 0;
  // Waits up to timeout_ms for one key; kNoKey when none came. waiting_for_key says
  // that the program has nothing to do but wait for the user.
  virtual int ReadKey(int timeout_ms, bool waiting_for_key) = 0;
  // Seconds since midnight, steadily increasing while the program runs.
  virtual double Now() = 0;
  // Starts a tone of hz for the given seconds; the console waits out its length.
  virtual void Tone(int hz, double seconds) = 0;
  virtual void Beep() = 0;
};

}  // namespace terminal
