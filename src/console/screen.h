// The two text pages of 25x80 cells, the current colours and the cursor.
// Writes go to the active page; the shown page is what the terminal displays.
#pragma once

#include <string_view>

#include "terminal/backend.h"

namespace console {

// The 16 text colours.
enum Colour {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

// The attribute byte of a colour pair: foreground 16..31 blinks (bit 7), only the
// low three bits of the background count.
int Attribute(int fg, int bg);

// Makes page p (0 or 1) the page written to and shown; never clears a page.
void SelectPage(int p);
int ActivePage();
const terminal::Page& PageAt(int p);

void SetColours(int fg, int bg);
void SetForeground(int fg);

// Moves the cursor (1-based); visibility and shape stay as they are.
void Locate(int row, int col);
void ShowCursor(bool shown);
// Cursor shape in scan lines: 0..7 or 1..7 a block, 6..7 an underline.
void SetCursorShape(int top, int bottom);
const terminal::CursorState& Cursor();

// Fills the active page with spaces in the current colours; cursor to (1, 1).
void Clear();
// Writes at the cursor in the current colours, code page 437 bytes; the cursor
// stays behind the text, or goes to column 1 of the next row after column 80.
void Write(std::string_view text);
void WriteAt(int row, int col, std::string_view text);
// Writes letter codes (model/letters.h, one byte a letter, as a word's or the grid's
// code text holds them) at row, col: a code with a glyph of its own becomes a letter
// cell, any other byte is written as Write writes it.
void WriteLettersAt(int row, int col, std::string_view codes);
// Writes a number in the console number format (see NumberText).
void WriteInteger(int n);

int ReadAttribute(int row, int col);
int ReadChar(int row, int col);

// Hands the shown page to the backend if anything changed since the last time.
void Present();
// Presents only when the last presentation is older than about a frame.
void PresentIfDue();

// Back to the start: both pages blank grey on black, page 0, cursor hidden.
void ResetScreen();

}  // namespace console
