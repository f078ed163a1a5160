// The F1 help pages of the main menu, the load menu, the options menu and the puzzle
// screen, and the one routine that draws a fixed page of texts and boxes on page 1.
#pragma once

#include <span>

#include "console/screen_texts.h"
#include "widgets/widgets.h"

namespace help {

// A whole page: cleared in fg on bg, then its boxes, then its texts.
struct PageLayout {
  int fg;  // the colours the page is cleared in
  int bg;
  std::span<const console::ScreenText> texts;
  std::span<const widgets::Box> boxes = {};
};

// Clears the active page in the layout's colours and draws its boxes and texts.
void DrawPage(const PageLayout& layout);

// The F1 trap handlers: each shows its screen's help page on page 1 until a key,
// which only closes the page. The interrupted screen shows page 0 again on its next
// pass and arms its traps there.
void MainMenuHelp();
void LoadMenuHelp();
void OptionsMenuHelp();
// The puzzle screen's page; its own F1 handler disarms the screen's traps first.
void PuzzleScreenHelp();

// " Press any key " at the foot of a help page, then one key of any kind, taken
// whole, or a click.
void WaitAnyKey();

}  // namespace help
