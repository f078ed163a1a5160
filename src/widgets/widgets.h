// The shared screen machinery: the framed box with its shadow and the record of a
// box as data, the one-line entry field, the word-list sort, the title strip of the
// main and load menus and the fourteen-character column text.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "model/state.h"

namespace widgets {

// A double-framed box filled with fg on bg, with a shadow two columns wide on its
// right and one row high below; the colours are left at fg on bg.
void DrawBox(int top, int left, int bottom, int right, int fg, int bg);

// A box as data, drawn with DrawBox; a click on its cells stands for key.
struct Box {
  int top;     // the first row, 1..25
  int left;    // the first column, 1..80
  int bottom;  // the last row, top..25
  int right;   // the last column, left..80
  int fg;      // the frame's and the fill's colours, 0..31 and 0..7
  int bg;
  int key = terminal::kNoKey;  // a raw key code as a ClickZone holds it, kNoKey for none
};

// Draws each box of the table in its order.
void DrawBoxes(std::span<const Box> boxes);

// A press on each box of the table, in its order.
template <std::size_t N>
constexpr std::array<console::ClickZone, N> BoxClicks(const Box (&boxes)[N]) {
  std::array<console::ClickZone, N> clicks{};
  for (std::size_t i = 0; i < N; ++i) {
    const Box& b = boxes[i];
    clicks[i] = console::BoxClick(b.top, b.left, b.bottom, b.right, b.key);
  }
  return clicks;
}

// The one-line entry field at (row, col) for up to max_len characters, the class
// of characters following max_len. Returns the typed text in text, 1 in aborted when
// left with ESC or closed empty, and sets entry_status.
void EditField(int row, int col, std::string& text, int max_len, int& aborted);

// The title strip's QUIT and HELP boxes, which stand for ESC and F1.
inline constexpr Box kHeaderKeyBoxes[] = {
    {2, 2, 5, 11, console::kWhite, console::kRed, terminal::kEsc},
    {2, 69, 5, 78, console::kWhite, console::kRed, terminal::kExtended + terminal::kScanF1},
};

// The title strip: the program's name and the QUIT and HELP boxes.
void HeaderPanel();
// Clicks on the title strip's boxes, for the screens where ESC and F1 act.
inline constexpr std::array<console::ClickZone, std::size(kHeaderKeyBoxes)> kHeaderClicks =
    BoxClicks(kHeaderKeyBoxes);

// Waits for keys one at a time, each upper-cased into answer, until it is Y or N;
// every other key is ignored.
void AskYesNo();

// What a key loop does on every pass so that F1 works: shows page 0 again (a help
// page draws on page 1) and arms the F1 trap with the screen's help page.
void ArmHelpKey(console::Handler help);
// Switches the F1 trap off, dropping a press of it that is pending.
void DisarmHelpKey();

}  // namespace widgets
