// The mouse report reader.
#include "terminal/mouse_report.h"

namespace terminal {
namespace {

constexpr int kOffset = 32;       // the older form sends each value plus 32
constexpr int kLargest = 100000;  // no terminal has a cell this far out
constexpr int kModifiers = 4 | 8 | 16;
constexpr int kMoved = 32;
constexpr int kWheel = 64;
constexpr int kOldRelease = 3;  // the older form names no button on a release

// One byte of the "<" form: digits, two semicolons, then M or m.
ReportStep FeedSgr(ReportReader& reader, int byte, TerminalMouse& out) {
  if (byte >= '0' && byte <= '9') {
    int& value = reader.fields[reader.field];
    value = value * 10 + (byte - '0');
    reader.digits = true;
    return value < kLargest ? ReportStep::kMore : ReportStep::kBroken;
  }
  if (!reader.digits) return ReportStep::kBroken;
  if (byte == ';' && reader.field < 2) {
    ++reader.field;
    reader.digits = false;
    return ReportStep::kMore;
  }
  if ((byte == 'M' || byte == 'm') && reader.field == 2) {
    out = {reader.fields[0], reader.fields[1], reader.fields[2], byte == 'm'};
    return ReportStep::kDone;
  }
  return ReportStep::kBroken;
}

}  // namespace

ReportStep FeedReport(ReportReader& reader, int byte, TerminalMouse& out) {
  int at = reader.read++;
  if (at == 0) {
    reader.sgr = byte == '<';
    return byte == '<' || byte == 'M' ? ReportStep::kMore : ReportStep::kBroken;
  }
  if (reader.sgr) return FeedSgr(reader, byte, out);
  if (byte < kOffset || byte > 255) return ReportStep::kBroken;
  reader.fields[at - 1] = byte - kOffset;
  if (at < 3) return ReportStep::kMore;
  out = {reader.fields[0], reader.fields[1], reader.fields[2], false};
  return ReportStep::kDone;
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
      return MouseAction::kWheelUp;
    case kWheel + 1:
      return MouseAction::kWheelDown;
    default:
      return std::nullopt;
  }
}

}  // namespace terminal
