// The 16 text colours on a terminal: which palette entry stands for each colour on a
// 256-colour, a 16-colour and an 8-colour terminal, and the way back from a palette
// entry to the colour number. The terminal backend sends these entries; the
// end-to-end tests read them back, so both sides share this one table.
#pragma once

#include <array>

namespace terminal {

// Entries of the 256-colour palette: the colour cube and grey ramp cells nearest to
// the classic text colours (black, blue, green, cyan, red, magenta, brown, grey, then
// the bright forms).
inline constexpr std::array<int, 16> kPalette256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                                    240, 63, 83, 87, 203, 207, 227, 231};

// Entries of the 16 ANSI colours (their order is black, red, green, yellow, blue,
// magenta, cyan, white, then the bright forms).
inline constexpr std::array<int, 16> kPaletteAnsi = {0, 4,  2,  6,  1, 5,  3,  7,
                                                     8, 12, 10, 14, 9, 13, 11, 15};

// On an 8-colour terminal a bright colour is its dark form drawn bold.
constexpr int Palette8(int colour) { return kPaletteAnsi[colour & 7]; }

// The colour number a palette entry stands for: a 256-colour entry of kPalette256 or
// one of the 16 ANSI entries; -1 for any other entry. bold lifts a dark ANSI colour
// to its bright form, as an 8-colour terminal shows it.
constexpr int ColourOfPaletteEntry(int entry, bool bold) {
  for (int c = 0; c < 16; ++c) {
    if (kPalette256[c] == entry) return c;
  }
  for (int c = 0; c < 16; ++c) {
    if (kPaletteAnsi[c] == entry) return bold && c < 8 ? c + 8 : c;
  }
  return -1;
}

// Red, green and blue (0..255) of a 256-colour palette entry from 16 up, as the
// common terminal emulators define the cube and the grey ramp.
struct Rgb {
  int r;
  int g;
  int b;
  constexpr bool operator==(const Rgb&) const = default;
};

constexpr Rgb PaletteRgb(int entry) {
  if (entry >= 232) {
    int v = 8 + 10 * (entry - 232);
    return {v, v, v};
  }
  constexpr std::array<int, 6> kLevels = {0, 95, 135, 175, 215, 255};
  int i = entry - 16;
  return {kLevels[i / 36], kLevels[(i / 6) % 6], kLevels[i % 6]};
}

// The colour number of a red, green and blue value that a 256-colour entry of
// kPalette256 has; -1 for any other value.
constexpr int ColourOfRgb(Rgb rgb) {
  for (int c = 0; c < 16; ++c) {
    if (PaletteRgb(kPalette256[c]) == rgb) return c;
  }
  return -1;
}

}  // namespace terminal
