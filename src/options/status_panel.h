// The options screen's status panel: headings, the counts and the 60 word slots.
#pragma once

#include "console/screen.h"
#include "console/screen_texts.h"

namespace options {

// Row 22 of the menu items, and those of them the panel refresh draws: item 1 alone,
// in grey while nothing more fits. A click on an item is its key.
constexpr int kMenuRow = 22;
constexpr console::ScreenText kPanelItems[] = {
    {kMenuRow, 3, console::kWhite, console::kBlue, " 1 Add Word ", '1'},
};

// Clears the screen and draws the whole panel: values, word slots and headings.
void DrawFullPanel();
// Recomputes letter_limit, sorts both lists and redraws the values, the Add item and
// the word slots.
void RefreshPanel();

}  // namespace options
