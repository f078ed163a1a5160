// Band colours by greedy colouring of the touching graph, most neighbours first.
#include "model/band_colours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <tuple>

namespace model {
namespace {

// The CIE lightness of a relative luminance, 0..100.
double Lightness(double luminance) {
  constexpr double kLinearBelow = 216.0 / 24389.0;
  if (luminance <= kLinearBelow) return luminance * 24389.0 / 27.0;
  return 116.0 * std::cbrt(luminance) - 16.0;
}

// For each word, the words it touches.
std::vector<std::vector<int>> Neighbours(std::span<const WordSpan> words) {
  const int n = static_cast<int>(words.size());
  std::vector<std::vector<int>> touching(n);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (!Touching(words[i], words[j])) continue;
      touching[i].push_back(j);
      touching[j].push_back(i);
    }
  }
  return touching;
}

}  // namespace

bool Touching(const WordSpan& a, const WordSpan& b) {
  for (int i = 0; i < a.length; ++i) {
    const Cell p = CellOf(a, i);
    for (int j = 0; j < b.length; ++j) {
      const Cell q = CellOf(b, j);
      if (std::abs(p.row - q.row) <= 1 && std::abs(p.col - q.col) <= 1) return true;
    }
  }
  return false;
}

std::vector<int> BandColours(std::span<const WordSpan> words) {
  const std::vector<std::vector<int>> touching = Neighbours(words);
  std::array<double, kBandColourCount> lightness{};
  for (int k = 0; k < kBandColourCount; ++k) lightness[k] = Lightness(kBandPalette[k].luminance);

  std::vector<int> colour(words.size(), -1);
  std::array<int, kBandColourCount> used{};  // words given each colour so far
  // Most neighbours first: in the order given, crowded words can run out of colours.
  std::vector<int> order(words.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return touching[a].size() > touching[b].size(); });
  for (int w : order) {
    // Ranked by lightness apart from the touching words' colours (larger is better;
    // a colour one of them holds is 0 apart), then by use so far, then by index.
    auto rank = [&](int k) {
      double apart = std::numeric_limits<double>::infinity();
      for (int other : touching[w]) {
        if (colour[other] >= 0)
          apart = std::min(apart, std::abs(lightness[k] - lightness[colour[other]]));
      }
      return std::make_tuple(-apart, used[k], k);
    };
    int best = 0;
    for (int k = 1; k < kBandColourCount; ++k) {
      if (rank(k) < rank(best)) best = k;
    }
    colour[w] = best;
    ++used[best];
  }
  return colour;
}

}  // namespace model
