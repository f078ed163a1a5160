// The answer key's band colours: a palette whose colours differ in lightness as well
// as in hue, so they stay apart when printed in grey, and the choice of a colour for
// each word such that words sharing or touching a cell never share one.
#pragma once

#include <iterator>
#include <span>
#include <vector>

#include "model/word_span.h"

namespace model {

// A band colour: sRGB components and the relative luminance they give (0 black, 1
// white), for drawing opaque beneath black letters.
struct BandColour {
  double r;          // 0..1
  double g;          // 0..1
  double b;          // 0..1
  double luminance;  // 0..1, from the linearised components
};

// Lightest first, each about 8 units of CIE lightness below the one before; the
// darkest still leaves black letters a contrast of 5:1.
inline constexpr BandColour kBandPalette[] = {
    {0.97, 0.92, 0.59, 0.812},  // pale yellow
    {0.56, 0.89, 0.50, 0.623},  // green
    {0.97, 0.65, 0.65, 0.498},  // pink
    {0.31, 0.68, 0.94, 0.380},  // sky blue
    {0.81, 0.38, 0.95, 0.282},  // violet
    {0.04, 0.55, 0.50, 0.204},  // teal
};
inline constexpr int kBandColourCount = static_cast<int>(std::size(kBandPalette));

// Whether two words share a cell or hold cells side by side or corner to corner.
bool Touching(const WordSpan& a, const WordSpan& b);

// An index into kBandPalette for each word. Words with the most neighbours choose
// first (among equals, in the order given); each takes the colour furthest in
// lightness from those of the touching words already coloured (a colour one of them
// holds is no distance at all), and among equals the one used least so far. So
// touching words share a colour only when one of them touches words of every colour.
std::vector<int> BandColours(std::span<const WordSpan> words);

}  // namespace model
