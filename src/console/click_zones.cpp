// The click zones.
#include "console/click_zones.h"

#include <algorithm>

namespace console {
namespace {

bool Holds(const ClickZone& zone, const terminal::MouseReport& report) {
  return zone.action == report.action && report.row >= zone.top && report.row <= zone.bottom &&
         report.col >= zone.left && report.col <= zone.right;
}

}  // namespace

int ClickedKey(ClickMap clicks, const terminal::MouseReport& report) {
  if (report.action == terminal::MouseAction::kDrag ||
      report.action == terminal::MouseAction::kRelease) {
    bool takes = std::any_of(clicks.begin(), clicks.end(),
                             [](const ClickZone& zone) { return zone.key == kPassReport; });
    return takes ? kPassReport : terminal::kNoKey;
  }
  for (const ClickZone& zone : clicks) {
    if (Holds(zone, report)) return zone.key;
  }
  return terminal::kNoKey;
}

}  // namespace console
