// Direction sets by name: each compass name with its direction code and the words a
// sentence uses for it.
#include "model/directions.h"

#include <vector>

#include "terminal/text.h"

namespace model {
namespace {

struct NamedDirection {
  std::string_view name;    // the compass name
  int code;                 // the direction code
  std::string_view phrase;  // how a word of this direction reads
};

// In the order a sentence names them.
constexpr NamedDirection kNamed[] = {
    {"E", 7, "across"},
    {"S", 5, "down"},
    {"W", 2, "backwards"},
    {"N", 4, "up"},
    {"SE", 8, "diagonally down to the right"},
    {"NE", 6, "diagonally up to the right"},
    {"SW", 3, "diagonally down to the left"},
    {"NW", 1, "diagonally up to the left"},
};

// The four diagonal codes.
constexpr int kDiagonals = DirectionBit(1) | DirectionBit(3) | DirectionBit(6) | DirectionBit(8);

// Diagonals a sentence names together when a set holds exactly these of the four.
struct DiagonalGroup {
  int set;
  std::string_view phrase;
};
constexpr DiagonalGroup kGroups[] = {
    {kDiagonals, "diagonally"},
    {DirectionBit(8) | DirectionBit(6), "diagonally to the right"},
    {DirectionBit(3) | DirectionBit(1), "diagonally to the left"},
    {DirectionBit(8) | DirectionBit(3), "diagonally down"},
    {DirectionBit(6) | DirectionBit(1), "diagonally up"},
};

// The item without its surrounding blanks, upper-cased.
std::string Normalised(std::string_view item) {
  while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
  return terminal::Upper(terminal::TrimRight(item));
}

}  // namespace

int LevelDirections(int level) {
  switch (level) {
    case 1:
      return DirectionBit(7) | DirectionBit(5);
    case 2:
      return DirectionBit(7) | DirectionBit(5) | DirectionBit(8) | DirectionBit(6);
    case 3:
      return kAllDirections;
    default:
      return 0;
  }
}

std::string ParseDirections(std::string_view list, int& set) {
  if (Normalised(list).empty()) return "no direction given";
  set = 0;
  for (;;) {
    size_t comma = list.find(',');
    std::string name = Normalised(list.substr(0, comma));
    if (name.empty()) return "a direction is missing before or after a comma";
    int code = 0;
    for (const NamedDirection& named : kNamed) {
      if (named.name == name) code = named.code;
    }
    if (code == 0) return "unknown direction '" + name + "'";
    set |= DirectionBit(code);
    if (comma == std::string_view::npos) return "";
    list.remove_prefix(comma + 1);
  }
}

int DirectionCodes(int set, std::array<int, 8>& codes) {
  int count = 0;
  for (int d = 1; d <= 8; ++d) {
    if (set & DirectionBit(d)) codes[count++] = d;
  }
  return count;
}

std::string DirectionPhrase(int set) {
  if (set == kAllDirections) return "across, down and diagonally, forwards and backwards";
  const DiagonalGroup* group = nullptr;
  for (const DiagonalGroup& candidate : kGroups) {
    if ((set & kDiagonals) == candidate.set) group = &candidate;
  }
  std::vector<std::string_view> parts;
  for (const NamedDirection& named : kNamed) {
    const int bit = DirectionBit(named.code);
    if ((set & bit) && !(group && (bit & kDiagonals))) parts.push_back(named.phrase);
  }
  if (group) parts.push_back(group->phrase);
  std::string phrase;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) phrase += i + 1 == parts.size() ? " and " : ", ";
    phrase += parts[i];
  }
  return phrase;
}

}  // namespace model
