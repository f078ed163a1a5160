// The mouse reports a terminal sends, read one byte at a time, and the action each
// stands for.
#pragma once

#include <array>
#include <optional>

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

}  // namespace terminal
