// The shared screen machinery: the framed box with its shadow, the one-line entry
// field, the word-list sort and the title strip of the main and load menus.
#pragma once

#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "model/state.h"

namespace widgets {

// A double-framed box filled with fg on bg, with a shadow two columns wide on its
// right and one row high below; the colours are left at fg on bg.
void DrawBox(int top, int left, int bottom, int right, int fg, int bg);

// The one-line entry field at (row, col) for up to max_len characters, the class
// of characters following max_len. Returns the typed text in text, 1 in aborted when
// left with ESC or closed empty, and sets entry_status.
void EditField(int row, int col, std::string& text, int max_len, int& aborted);

// The title strip: the program's name and the QUIT and HELP boxes.
void HeaderPanel();
// Clicks on the title strip's boxes, for the screens where ESC and F1 act.
constexpr console::ClickZone kQuitBoxClick = console::BoxClick(2, 2, 5, 11, terminal::kEsc);
constexpr console::ClickZone kHelpBoxClick =
    console::BoxClick(2, 69, 5, 78, terminal::kExtended + terminal::kScanF1);

// Waits for keys one at a time, each upper-cased into answer, until it is Y or N;
// every other key is ignored.
void AskYesNo();

// What a key loop does on every pass so that F1 works: shows page 0 again (a help
// page draws on page 1) and arms the F1 trap with the screen's help page.
void ArmHelpKey(console::Handler help);

}  // namespace widgets
