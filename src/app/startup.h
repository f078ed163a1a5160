// Start-up: everything from the first step of the program to the main menu's first
// drawing, in its fixed order, and the animated title it runs: the banner art, its
// cell table, one frame of random glyphs over the banner and the pause between frames.
#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "devices/errors.h"

namespace app {

constexpr int kBannerRows = 10;
constexpr int kBannerCols = 62;

// The title art, QUIL over LORAMA in slanted block letters: "W" marks a letter cell.
constexpr std::array<std::string_view, kBannerRows> banner_rows = {
    "                 WWWWW   WW   WW  WWWWWW  WW                  ",
    "               WW   WW  WW   WW    WW    WW                   ",
    "              WW   WW  WW   WW    WW    WW                    ",
    "             WW  WW   WW   WW    WW    WW                     ",
    "             WWW WW   WWWWW   WWWWWW  WWWWWWW                 ",
    "       WW        WWWWW   WWWWWW     WWW    WW   WW    WWW     ",
    "      WW       WW   WW  WW   WW   WW WW   WWW WWW   WW WW     ",
    "     WW       WW   WW  WWWWWW   WW   WW  WW W WW  WW   WW     ",
    "    WW       WW   WW  WW  WW   WWWWWWW  WW   WW  WWWWWWW      ",
    "   WWWWWWW   WWWWW   WW   WW  WW   WW  WW   WW  WW   WW       ",
};

// 1 where the banner has a letter cell, else 0; indexed by banner row 1..10 and
// banner column 1..62 (index 0 unused).
using BannerCells = std::array<std::array<int, kBannerCols + 1>, kBannerRows + 1>;

// The start values of the model and of every screen layer below the app; the app's
// own record keeps what start-up has learnt: the toggles found at start and whether
// SPACE ended the title.
void SetLayerStartValues();

BannerCells BuildBannerCells();

// The screen position of a banner cell: the upper band on rows 4..8, the lower on
// rows 12..16, columns 11..72.
int BannerScreenRow(int banner_row);
int BannerScreenCol(int banner_col);

// One frame: a random glyph and colour pair, then 62 random plots of it, kept only
// where they land on a letter cell.
void DrawTitleFrame(const BannerCells& cells);

// The counting steps of the pause after a frame that took e twentieths of a second:
// 400 / d steps, d shrinking the pause as the frame grows; none once e is above 7.
int TitleCountingSteps(float e);

// Runs frames until a key is pressed and consumes it. SPACE ends before the next
// frame and sets intro_requested; any other key ends after the frame and its pause.
void RunTitle(const BannerCells& cells);

// The user gave up at the write-protected message of the start-up disk check: the
// program ends (main restores the terminal and names this on stderr, status 1).
struct DirectoryNotWritable : std::runtime_error {
  DirectoryNotWritable() : std::runtime_error("the current directory cannot be written") {}
};

// Installs handler as the error handler, prepares the screen, saves the keyboard
// toggles, checks the directory can be written, runs the title, sets the start
// values, lists the word files and shows the introduction when SPACE ended the
// title. Leaves page 0 selected, ready for the main menu.
void StartUp(devices::ErrorHook handler);

}  // namespace app
