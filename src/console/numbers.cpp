// The console number format, the "#" and "##" fields and half-to-even rounding.
#include "console/numbers.h"

#include <cmath>

namespace console {

std::string NumberText(int n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " "; }

std::string NumberField(int n, int width) {
  std::string digits = std::to_string(n);
  if (static_cast<int>(digits.size()) > width) return "%" + digits;
  return std::string(width - digits.size(), ' ') + digits;
}

int RoundEven(float x) { return static_cast<int>(std::lrint(x)); }

}  // namespace console
