// The short fixed texts of the screens as data: one record for a text at its place
// in its colours, the one loop that draws a table of them, and the click zones of
// texts that stand for keys, so that one table drives both the drawing and the clicks.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "console/click_zones.h"
#include "terminal/key_codes.h"

namespace console {

// A fixed text, written at (row, col) in fg on bg; a click on it stands for key.
struct ScreenText {
  int row;                     // 1..25
  int col;                     // 1..80
  int fg;                      // 0..31, 16 and above blinking
  int bg;                      // 0..7
  std::string_view text;       // code page 437 bytes, on one row
  int key = terminal::kNoKey;  // a raw key code as a ClickZone holds it, kNoKey for none
};

// Writes each text at its place in its colours, which are left at the last one's.
void DrawTexts(std::span<const ScreenText> texts);

// A press on the text, standing for its key.
constexpr ClickZone TextClick(const ScreenText& text) {
  return LabelClick(text.row, text.col, text.text, text.key);
}

// A press on each text of the table, in its order.
template <std::size_t N>
constexpr std::array<ClickZone, N> TextClicks(const ScreenText (&texts)[N]) {
  std::array<ClickZone, N> clicks{};
  for (std::size_t i = 0; i < N; ++i) clicks[i] = TextClick(texts[i]);
  return clicks;
}

}  // namespace console
