// The best-times table: one line per kind of puzzle, "best", the seconds, the grid's
// width and height, the direction set, the crossings rule and the list's name.
#include "play/best_times.h"

#include <sstream>

#include "model/sizes.h"

namespace play {
namespace {

constexpr std::string_view kBestTimesVersion = "quillorama best times 1";

// One line of the table; false when it is damaged.
bool ParseLine(const std::string& line, BestTime& entry) {
  std::istringstream in(line);
  std::string keyword;
  PuzzleKind& k = entry.kind;
  if (!(in >> keyword >> entry.seconds >> k.width >> k.height >> k.rules.directions >>
        k.rules.no_crossings) ||
      keyword != "best" || in.get() != ' ') {
    return false;
  }
  std::getline(in, k.list_name);
  return entry.seconds >= 0 && k.width >= 3 && k.width <= model::kLargestSide && k.height >= 3 &&
         k.height <= model::kLargestSide && (k.rules.no_crossings & ~1) == 0 &&
         !k.list_name.empty() && k.list_name.size() <= 8;
}

}  // namespace

std::string FormatBestTimes(const BestTimes& table) {
  std::ostringstream out;
  out << kBestTimesVersion << '\n';
  for (const BestTime& b : table) {
    const PuzzleKind& k = b.kind;
    out << "best " << b.seconds << ' ' << k.width << ' ' << k.height << ' ' << k.rules.directions
        << ' ' << k.rules.no_crossings << ' ' << k.list_name << '\n';
  }
  return out.str();
}

BestTimes ParseBestTimes(std::string_view text) {
  BestTimes table;
  std::istringstream in{std::string(text)};
  std::string line;
  if (!std::getline(in, line) || line != kBestTimesVersion) return table;
  while (std::getline(in, line)) {
    BestTime entry;
    if (ParseLine(line, entry) && BestSeconds(table, entry.kind) < 0) table.push_back(entry);
  }
  return table;
}

int BestSeconds(const BestTimes& table, const PuzzleKind& kind) {
  for (const BestTime& b : table) {
    if (b.kind == kind) return b.seconds;
  }
  return -1;
}

bool RecordTime(BestTimes& table, const PuzzleKind& kind, int seconds) {
  for (BestTime& b : table) {
    if (b.kind != kind) continue;
    if (seconds >= b.seconds) return false;
    b.seconds = seconds;
    return true;
  }
  table.push_back({kind, seconds});
  return true;
}

std::string MinutesAndSeconds(int seconds) {
  std::string ss = std::to_string(seconds % 60);
  return std::to_string(seconds / 60) + ":" + (ss.size() < 2 ? "0" : "") + ss;
}

}  // namespace play
