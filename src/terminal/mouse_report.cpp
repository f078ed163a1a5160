// The mouse reports in both forms, and their actions.
#include "terminal/mouse_report.h"

#include <array>

namespace terminal {
namespace {

constexpr int kOffset = 32;       // the older form sends each value plus 32
constexpr int kLargest = 100000;  // no terminal has a cell this far out
constexpr int kModifiers = 4 | 8 | 16;
constexpr int kMoved = 32;
constexpr int kWheel = 64;
constexpr int kOldRelease = 3;  // the older form names no button on a release

}  // namespace

std::optional<TerminalMouse> SgrReport(std::string_view params, char final_byte) {
  if ((final_byte != 'M' && final_byte != 'm') || params.empty() || params[0] != '<') {
    return std::nullopt;
  }
  std::array<int, 3> fields{};
  size_t field = 0;
  bool digits = false;
  for (char byte : params.substr(1)) {
    if (byte >= '0' && byte <= '9') {
      fields[field] = fields[field] * 10 + (byte - '0');
      if (fields[field] >= kLargest) return std::nullopt;
      digits = true;
    } else if (byte == ';' && digits && field < 2) {
      ++field;
      digits = false;
    } else {
      return std::nullopt;
    }
  }
  if (!digits || field != 2) return std::nullopt;
  return TerminalMouse{fields[0], fields[1], fields[2], final_byte == 'm'};
}

TerminalMouse X10Report(int button, int column, int row) {
  return {button - kOffset, column - kOffset, row - kOffset, false};
}

std::optional<MouseAction> ActionOf(const TerminalMouse& mouse) {
  switch (mouse.button & ~kModifiers) {
    case 0:
      return mouse.released ? MouseAction::kRelease : MouseAction::kPress;
    case kMoved:
      return MouseAction::kDrag;
    case kOldRelease:
      return MouseAction::kRelease;
    case kWheel:
      if (mouse.released) return std::nullopt;
      return MouseAction::kWheelUp;
    case kWheel + 1:
      if (mouse.released) return std::nullopt;
      return MouseAction::kWheelDown;
    default:
      return std::nullopt;
  }
}

}  // namespace terminal
