// The options screen's status panel: headings, the counts and the 60 word slots.
#pragma once

#include <string_view>

namespace options {

// Row 22's first menu item, which the panel refresh draws.
constexpr int kMenuRow = 22;
constexpr int kAddWordCol = 3;
constexpr std::string_view kAddWordItem = " 1 Add Word ";

// Clears the screen and draws the whole panel: values, word slots and headings.
void DrawFullPanel();
// Recomputes letter_limit, sorts both lists and redraws the values, the Add item and
// the word slots.
void RefreshPanel();

}  // namespace options
