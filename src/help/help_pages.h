// The F1 help pages of the main menu, the load menu, the options menu and the puzzle
// screen, and the one routine that draws a fixed page of texts and boxes on page 1.
#pragma once

#include <span>
#include <string_view>

namespace help {

// A fixed text: written at (row, col) in fg on bg.
struct PageText {
  int row;
  int col;
  int fg;
  int bg;
  std::string_view text;
};

// A box drawn with DrawBox.
struct PageBox {
  int top;
  int left;
  int bottom;
  int right;
  int fg;
  int bg;
};

// A whole page: cleared in fg on bg, then its boxes, then its texts.
struct PageLayout {
  int fg;
  int bg;
  std::span<const PageText> texts;
  std::span<const PageBox> boxes = {};
};

// Clears the active page in the layout's colours and draws its boxes and texts.
void DrawPage(const PageLayout& layout);
// Writes each text at its place in its colours.
void DrawTexts(std::span<const PageText> texts);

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
