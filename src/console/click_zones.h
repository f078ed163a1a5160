// The click zones through which a screen's key read turns a mouse report into the key
// it stands for.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "terminal/backend.h"

namespace console {

// The key of a zone whose reports the screen takes as they come (kMouseKey).
constexpr int kPassReport = -2;

// Where a report counts and the key it stands for: a raw key code (a character, or
// kExtended + scan code, which a trap that is on takes as it takes the key), or
// kPassReport.
struct ClickZone {
  terminal::MouseAction action;  // kPress, kWheelUp or kWheelDown
  int top;                       // the zone's cells, rows top..bottom, columns left..right
  int left;
  int bottom;
  int right;
  int key;
};

// The zones a key read goes by; none, and every report is dropped.
using ClickMap = std::span<const ClickZone>;

// A press on the cells of rows top..bottom, columns left..right.
constexpr ClickZone BoxClick(int top, int left, int bottom, int right, int key) {
  return {terminal::MouseAction::kPress, top, left, bottom, right, key};
}

// A press on the text written at (row, col).
constexpr ClickZone LabelClick(int row, int col, std::string_view text, int key) {
  return BoxClick(row, col, row, col + static_cast<int>(text.size()) - 1, key);
}

// The zones of several lists as one list, in their order.
template <std::size_t... N>
constexpr std::array<ClickZone, (N + ...)> JoinClicks(const std::array<ClickZone, N>&... lists) {
  std::array<ClickZone, (N + ...)> joined{};
  std::size_t n = 0;
  auto add = [&](const auto& list) {
    for (const ClickZone& zone : list) joined[n++] = zone;
  };
  (add(lists), ...);
  return joined;
}

// For a wait on any key: a click anywhere is SPACE.
inline constexpr ClickZone kAnyClick[] = {BoxClick(1, 1, terminal::kRows, terminal::kCols, ' ')};

// The key report stands for in clicks, or kNoKey. A press or a turn of the wheel
// counts in the first zone of its action that holds its cell; a drag or a release
// counts only where the screen takes reports (kPassReport), as it follows the
// button itself.
int ClickedKey(ClickMap clicks, const terminal::MouseReport& report);

}  // namespace console
