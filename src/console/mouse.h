// The mouse: the reports a terminal sends, read one byte at a time, and the click
// zones through which a screen's key read turns a report into the key it stands for.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "console/backend.h"

namespace console {

// The key of a zone whose reports the screen takes as they come (kMouseKey).
constexpr int kPassReport = -2;

// Where a report counts and the key it stands for: a raw key code (a character, or
// kExtended + scan code, which a trap that is on takes as it takes the key), or
// kPassReport.
struct ClickZone {
  MouseAction action;  // kPress, kWheelUp or kWheelDown
  int top;             // the zone's cells, rows top..bottom, columns left..right
  int left;
  int bottom;
  int right;
  int key;
};

// The zones a key read goes by; none, and every report is dropped.
using ClickMap = std::span<const ClickZone>;

// A press on the cells of rows top..bottom, columns left..right.
constexpr ClickZone BoxClick(int top, int left, int bottom, int right, int key) {
  return {MouseAction::kPress, top, left, bottom, right, key};
}

// A press on the text written at (row, col).
constexpr ClickZone LabelClick(int row, int col, std::string_view text, int key) {
  return BoxClick(row, col, row, col + static_cast<int>(text.size()) - 1, key);
}

// For a wait on any key: a click anywhere is SPACE.
inline constexpr ClickZone kAnyClick[] = {BoxClick(1, 1, kRows, kCols, ' ')};

// The key report stands for in clicks, or kNoKey. A press or a turn of the wheel
// counts in the first zone of its action that holds its cell; a drag or a release
// counts only where the screen takes reports (kPassReport), as it follows the
// button itself.
int ClickedKey(ClickMap clicks, const MouseReport& report);

// What a terminal sends after ESC [ for the mouse: "<", the button code, ";", the
// column, ";", the row and M (pressed or moved) or m (released); or the older "M"
// and three bytes of 32 plus the button code, the column and the row.
struct TerminalMouse {
  int button = 0;         // low bits the button, +4 +8 +16 modifiers, +32 moved, +64 wheel
  int x = 0;              // terminal column, 1-based
  int y = 0;              // terminal row, 1-based
  bool released = false;  // the report ended in m
};

// A report read so far.
struct ReportReader {
  int read = 0;                 // bytes taken after ESC [
  bool sgr = false;             // the "<" form
  std::array<int, 3> fields{};  // button code, column, row
  int field = 0;                // the field being read, 0..2
  bool digits = false;          // the field being read has a digit
};

enum class ReportStep { kMore, kDone, kBroken };

// Takes the next byte of a report (the first is the one after ESC [): kMore while
// it goes on, kDone with the report in out, kBroken when the bytes are no report.
ReportStep FeedReport(ReportReader& reader, int byte, TerminalMouse& out);

// What a report did; nothing for the buttons the program does not use (middle,
// right) and for motion with no button held.
std::optional<MouseAction> ActionOf(const TerminalMouse& mouse);

}  // namespace console
