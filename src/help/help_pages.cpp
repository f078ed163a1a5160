// The four help pages as data, the page drawing routine and the closing prompt.
#include "help/help_pages.h"

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/screen_texts.h"
#include "widgets/widgets.h"

namespace help {
namespace {

using namespace console;

constexpr widgets::Box kMainMenuBoxes[] = {
    {2, 2, 5, 10, kWhite, kRed},
    {2, 69, 5, 78, kWhite, kRed},
    {3, 17, 8, 64, kWhite, kCyan},
};

constexpr ScreenText kMainMenuTexts[] = {
    {3, 3, kWhite, kRed, "< ESC >"},
    {4, 4, kWhite, kRed, "QUIT"},
    {3, 71, kWhite, kRed, "< F1 >"},
    {4, 72, kWhite, kRed, "HELP"},
    {5, 26, kWhite, kCyan, "(1) ..... LOAD a File from disk."},
    {6, 26, kWhite, kCyan, "(2) ..... CREATE a new puzzle."},
    {7, 26, kWhite, kCyan, "(3) ..... RESUME the last puzzle."},
    {11, 2, kWhite, kRed, " < ESC > "},
    {12, 1, kLightCyan, kBlue,
     "  Pressing the escape key at any time will either abort the current process"},
    {13, 1, kLightCyan, kBlue,
     "  or QUIT back to the previous menu. The only time the escape key will not"},
    {14, 1, kLightCyan, kBlue, "  respond is when an input of <Y> or <N> is required."},
    {15, 2, kWhite, kRed, " < F1 > "},
    {16, 1, kLightCyan, kBlue, "  The F1 function key is provided to give help on most screens. "},
    {17, 1, kLightCyan, kBlue,
     "  A click on a box or on a numbered line does the same as its key."},
    {19, 30, kWhite, kLightCyan, " THE NUMBERED KEYS "},
    {20, 1, kLightCyan, kBlue,
     "     (1) Select the number 1 key to display a scrollable files list."},
    {21, 1, kLightCyan, kBlue,
     "     (2) Select the number 2 key if you wish to CREATE a new puzzle."},
    {22, 1, kLightCyan, kBlue,
     "     (3) Select the number 3 key to RESUME the puzzle you left unsolved."},
};

// A small model of the load menu: three sample rows, the middle one highlighted.
constexpr widgets::Box kLoadMenuBoxes[] = {
    {6, 32, 14, 43, kWhite, kCyan},
};

constexpr ScreenText kLoadMenuTexts[] = {
    {3, 30, kBlue, kLightCyan, " LOAD FILE MENU "},
    {9, 34, kBlack, kLightCyan, "QUIL"},
    {10, 34, kWhite, kRed, "LORAMA  "},
    {11, 34, kBlack, kLightCyan, "HELP"},
    {18, 8, kLightCyan, kBlue, " Use the UP/DOWN cursor keys (arrow keys) to scroll the files."},
    {20, 1, kLightCyan, kBlue, "            Use the <ENTER> key to load the highlighted the file."},
};

constexpr ScreenText kOptionsMenuTexts[] = {
    {1, 25, kWhite, kBlue, " QUILLORAMA HELP - OPTIONS MENU "},
    {3, 2, kWhite, kRed, " < F1 > - HELP "},
    {3, 21, kBlack, kGrey, "This Page."},
    {5, 2, kWhite, kRed, " < ESC > - HELP "},
    {5, 21, kBlack, kGrey, "Aborts current process or Quits back to First Menu."},
    {7, 2, kWhite, kRed, " 1 to 6 Options "},
    {7, 21, kBlack, kGrey, "Press a number 1 - 6 to select appropiate Option."},
    {9, 2, kWhite, kRed, " < ENTER > - RUN "},
    {9, 21, kBlack, kGrey, "Press ENTER to RUN the Quillorama Puzzle."},
    {11, 2, kYellow, kBlue, " 1 Add Word "},
    {11, 16, kBlack, kGrey, "Type the word you wish to add. This Option is not available if"},
    {12, 1, kBlack, kGrey,
     "               the puzzzle is at maximum or the 60 word limit is reached."},
    {13, 2, kYellow, kBlue, " 2 Delete "},
    {13, 16, kBlack, kGrey, "This option allows you to Delete any word listed."},
    {15, 2, kYellow, kBlue, " 3 Resize "},
    {15, 16, kBlack, kGrey, "Type in a number between the MIN and 21 to set the size of the"},
    {16, 1, kBlack, kGrey, "               the puzzle square."},
    {17, 2, kYellow, kBlue, " 4 Disguise "},
    {17, 16, kBlack, kGrey, "This option decides what to display when the computer is"},
    {18, 1, kBlack, kGrey,
     "               sorting. Type 'Y' to disguise the diplay or 'N' for normal."},
    {19, 2, kYellow, kBlue, " 5 Save "},
    {19, 16, kBlack, kGrey, "Save File. Available when the words in a puzzle change."},
    {21, 2, kYellow, kBlue, " 6 Select "},
    {21, 16, kBlack, kGrey, "Enter the number of words the computer will randomly select."},
};

constexpr ScreenText kPuzzleScreenTexts[] = {
    {1, 23, kBlack, kGrey, " QUILLORAMA HELP - SCREEN PUZZLE "},
    {3, 33, kWhite, kBlack, " Puzzle Keys "},
    {4, 1, kYellow, kBlack,
     "   Move the flashing cursor UP DOWN LEFT RIGHT or DIAGONALLY using the NUM"},
    {5, 1, kYellow, kBlack, "   PAD KEYS and or the CURSOR KEYS."},
    {6, 1, kYellow, kBlack,
     "   Highlight the first or last letter of a word in the puzzle by pressing"},
    {7, 1, kYellow, kBlack, "   the SPACE BAR."},
    {8, 1, kYellow, kBlack, "   Next move the cursor (in a straight line) the length of the word."},
    {9, 1, kYellow, kBlack, "   Next select the word by pressing the RETURN KEY."},
    {10, 1, kYellow, kBlack,
     "   If the selected word matches one of the words in the puzzle then the word"},
    {11, 1, kYellow, kBlack, "   will change color in both the word list and the puzzle."},
    {12, 1, kYellow, kBlack,
     "   If a mistake is made whilst selecting a letter then pressing the ENTER"},
    {13, 1, kYellow, kBlack, "   KEY will restore the letters by default."},
    {14, 1, kYellow, kBlack,
     "   Continue this process until all of the words have been eliminated."},
    {15, 32, kWhite, kBlack, " OTHER KEYS "},
    {16, 1, kYellow, kBlack,
     "   A click on a label of the screen's legend does the same as its key."},
    {17, 3, kWhite, kRed, " <F1> HELP "},
    {17, 16, kLightCyan, kBlack, "... This HELP page."},
    {17, 38, kWhite, kRed, " <ESC> QUIT "},
    {17, 51, kLightCyan, kBlack, "... QUIT back to Options menu."},
    {19, 3, kWhite, kBlue, " <F4> PRINT "},
    {19, 16, kLightCyan, kBlack, "... PRINT puzzle."},
    {19, 38, kWhite, kGreen, " <F8> CHEAT "},
    {19, 51, kLightCyan, kBlack, "... Display unused characters."},
    {21, 3, kWhite, kCyan, " <F5> SAVE "},
    {21, 16, kLightCyan, kBlack, "... SAVE puzzle as text file."},
    {21, 38, kWhite, kMagenta, " <F2> HINT "},
    {21, 51, kLightCyan, kBlack, "... Show a first letter."},
    {22, 1, kYellow, kBlack,
     "   MOUSE: drag along a word, or click its first letter and then its last."},
};

// The layouts hold spans, which only point at the tables, so the tables have to stay at namespace
// scope. Where both colours are the same, the foreground is of no account: the page is cleared to
// the background and each text brings its own pair.
constexpr PageLayout kMainMenuPage{kBlue, kBlue, kMainMenuTexts, kMainMenuBoxes};
constexpr PageLayout kLoadMenuPage{kBlue, kBlue, kLoadMenuTexts, kLoadMenuBoxes};
// With no box table given, boxes stays an empty span and the box loop in DrawPage does nothing.
constexpr PageLayout kOptionsMenuPage{kBlack, kGrey, kOptionsMenuTexts};
constexpr PageLayout kPuzzleScreenPage{kBlack, kBlack, kPuzzleScreenTexts};

// Draws a help page on page 1, leaving page 0 as the interrupted screen drew it,
// and waits for the key that closes it.
void ShowHelpPage(const PageLayout& layout) {
  // The page has to be selected before DrawPage, whose Clear would otherwise wipe the interrupted
  // screen. Page 1 is still selected on return; going back to page 0 is left to the caller.
  SelectPage(1);
  DrawPage(layout);
  // Comes after the drawing because the prompt is written onto the finished page and Clear would
  // remove it.
  WaitAnyKey();
}

}  // namespace

void DrawPage(const PageLayout& layout) {
  SetColours(layout.fg, layout.bg);
  Clear();
  widgets::DrawBoxes(layout.boxes);
  DrawTexts(layout.texts);
}

void MainMenuHelp() {
  widgets::DisarmHelpKey();
  ShowHelpPage(kMainMenuPage);
}

void LoadMenuHelp() {
  widgets::DisarmHelpKey();
  ShowHelpPage(kLoadMenuPage);
}

void OptionsMenuHelp() {
  widgets::DisarmHelpKey();
  ShowHelpPage(kOptionsMenuPage);
}

void PuzzleScreenHelp() { ShowHelpPage(kPuzzleScreenPage); }

// Writes to the selected page and leaves yellow on black set, so the caller has to choose its own
// colours before drawing again. An empty result from the poll means that no key or click has come
// yet, and the loop asks again.
void WaitAnyKey() {
  SetColours(kYellow, kBlack);
  WriteAt(23, 32, " Press any key ");
  // A poll takes an extended key whole, so no scan code is left for a later wait.
  while (PollKey(kAnyClick).empty()) {
  }
}

}  // namespace help
