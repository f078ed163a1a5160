// The introduction: five pages as data, each with its footer, paged forward with
// PgDn and back with PgUp, left with ESC; a click on a footer text is its key.
#include "help/introduction.h"

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/screen_texts.h"
#include "help/help_pages.h"

namespace help {
namespace {

using namespace console;

// Sizes kPages and stops PgDn on the last page. The "of 5" in the headings is plain text and has
// to be changed by hand along with it.
constexpr int kPageCount = 5;

constexpr ScreenText kPage1Texts[] = {
    {2, 22, kWhite, kRed, " QUILLORAMA INTRODUCTION  page 1 of 5 "},
    {4, 4, kYellow, kBlue, "     QUILLORAMA is a flexible program which allows you to Create your"},
    {5, 1, kYellow, kBlue,
     "      own computer generated quillorama puzzles which can be Printed out"},
    {6, 1, kYellow, kBlue, "      or solved 'on screen'."},
    {7, 1, kYellow, kBlue,
     "      Options within the program such as Resize Puzzle and Random Select"},
    {8, 1, kYellow, kBlue,
     "      allow you to tailor the puzzle by size and or complexity. Literally"},
    {9, 1, kYellow, kBlue,
     "      thousands of unique puzzles can be generated from just a few words."},
    {12, 29, kWhite, kBlue, " Puzzle Specifications "},
    {14, 1, kWhite, kBlue, "       Maximum puzzle size : 21 x 21 characters."},
    {15, 1, kWhite, kBlue, "       Minimum and Optimum puzzle sizes are automatically adjusted."},
    {17, 1, kWhite, kBlue,
     "       Upto 60 words may be used in any puzzle although this will depend"},
    {18, 1, kWhite, kBlue, "       upon the length of the words used."},
    {20, 1, kWhite, kBlue, "       Words may contain a maximum of 12 characters."},
};

constexpr ScreenText kPage2Texts[] = {
    {2, 22, kWhite, kRed, " QUILLORAMA INTRODUCTION  page 2 of 5 "},
    {5, 1, kWhite, kBlue, "    Entering Words / Filenames / Puzzle Sizes"},
    {6, 1, kYellow, kBlue,
     "    Unwanted characters such as * ? and spaces are automatically excluded"},
    {7, 1, kYellow, kBlue, "    as you type. Characters which are allowed are shown below."},
    {9, 1, kWhite, kBlue, "    Add / Delete word           :"},
    {9, 36, kYellow, kBlue, "12 characters  -  A to Z"},
    {10, 1, kWhite, kBlue, "    Save file                   :"},
    {10, 36, kYellow, kBlue, " 8 characters  -  A to Z and 0 to 9"},
    {11, 1, kWhite, kBlue, "    Resize Puzzle               :"},
    {11, 36, kYellow, kBlue, " Numbers between  0 to 9"},
    {13, 1, kYellow, kBlue,
     "    Any characters typed incorrectly may be erased by using the BACKSPACE key."},
    {17, 1, kYellow, kBlue,
     "    To avoid overwriting previously saved files you will promted if that"},
    {18, 1, kYellow, kBlue, "    filename is already in use."},
};

constexpr ScreenText kPage3Texts[] = {
    {2, 22, kWhite, kRed, " QUILLORAMA INTRODUCTION  page 3 of 5"},
    {4, 30, kWhite, kBlue, " Hints and Tips "},
    {6, 2, kWhite, kBlue, " 8086/80286 systems :"},
    {6, 23, kYellow, kBlue, "Users of slower systems may wish to use the 'Disguise"},
    {7, 1, kYellow, kBlue,
     "  Display option'. This option disguises the words as they are sorted."},
    {9, 1, kWhite, kBlue, "  Breathing space :"},
    {9, 21, kYellow, kBlue, "Although Quillorama is designed to pack as many words as"},
    {10, 1, kYellow, kBlue,
     "  possible into a puzzle square,  more interesting puzzles develop when the"},
    {11, 1, kYellow, kBlue,
     "  program is given room to operate.  Using a reasonably sized puzzle square"},
    {12, 1, kYellow, kBlue,
     "  will produce more crossovers, more diagonals and more unrelated characters."},
    {14, 1, kWhite, kBlue, "  Too complicated :"},
    {14, 21, kYellow, kBlue, "The program attemps to restrict too many words from being"},
    {15, 1, kYellow, kBlue,
     "  entered and to find the minimum size puzzle square. This calculation cannot"},
    {16, 1, kYellow, kBlue,
     "  always be accurate and in some instances there will be no solution. If you "},
    {17, 1, kYellow, kBlue,
     "  believe this is the case or that the process is taking too long then press"},
    {18, 1, kYellow, kBlue,
     "  the ESC key and if possilbe select a larger puzzle size or use fewer words."},
};

constexpr ScreenText kPage4Texts[] = {
    {1, 35, kWhite, kBlue, "KEYBOARD"},
    {3, 6, kYellow, kBlue, "Numbered Keys       .........     Select from Menu's."},
    {5, 6, kYellow, kBlue, "Cursor Keys         .........     Scroll files list."},
    {7, 6, kYellow, kBlue, "Enter key           .........     Run Quillorama from Options Menu."},
    {9, 32, kWhite, kBlue, "GAME PLAY KEYS"},
    {11, 6, kYellow, kBlue,
     "Cursor Keys         .........     Move cursor Up / Down / Left / Right."},
    {13, 1, kYellow, kBlue, "     PgDn,PgUp,Home,End  .........     Move cursor Diagonally."},
    {15, 6, kYellow, kBlue, "Space Bar           .........     Select LETTER during game play."},
    {17, 6, kYellow, kBlue, "Enter Key           .........     Select WORD during game play."},
    {19, 29, kWhite, kBlue, "OTHER KEYS AS DISPLAYED"},
    {21, 3, kYellow, kBlue,
     " <ESC> - Abort/Quit  <F1> - Help  <F4> - PRINT  <F5> - SAVE  <F8> - Cheat"},
};

constexpr ScreenText kPage5Texts[] = {
    {2, 21, kWhite, kRed, " QUILLORAMA INTRODUCTION  page 5 of 5 "},
    {4, 2, kWhite, kRed, " <F1> - HELP "},
    {4, 18, kYellow, kBlue, "Help is provided on most screens. If you get lost press F1."},
    {6, 2, kWhite, kRed, " < ESC > QUIT "},
    {6, 18, kYellow, kBlue, "If you make a mistake  -  Press <ESC>."},
    {8, 26, kWhite, kBlue, "Come on let's print a puzzle !"},
    {10, 1, kYellow, kBlue,
     "        If you intend to print the puzzle then prepare your printer now."},
    {12, 1, kYellow, kBlue, "    Quick Start"},
    {13, 1, kYellow, kBlue, "    1) when you quit this screen, select (1) from the first Menu."},
    {14, 1, kYellow, kBlue, "    2) Press ENTER to load the first file on the list."},
    {15, 1, kYellow, kBlue,
     "    3) Press ENTER at the Options Menu to RUN Quillorama at default settings."},
    {17, 1, kYellow, kBlue,
     "    After a few seconds the puzzle will be computed and you may choose :-"},
    {19, 6, kWhite, kRed, "<F1> HELP"},
    {19, 20, kWhite, kBlue, "<F4> PRINT"},
    {19, 36, kWhite, kCyan, "<F5> SAVE"},
    {19, 51, kWhite, kGreen, "<F8> CHEAT"},
    {19, 66, kWhite, kRed, "<ESC> QUIT"},
    {21, 1, kYellow, kBlue,
     "    or if you feel up to it then use the Cursor keys, Space bar and ENTER to"},
    {22, 1, kYellow, kBlue, "    solve the puzzle on screen."},
};

constexpr int kPgUpKey = terminal::kExtended + terminal::kScanPgUp;
constexpr int kPgDnKey = terminal::kExtended + terminal::kScanPgDn;

// The footers, each a click on a text its key.
constexpr ScreenText kFirstFooter[] = {
    {23, 2, kYellow, kBlack, " <ESC> QUIT HELP ", terminal::kEsc},
    {23, 59, kYellow, kBlack, " Press PgDn for More ", kPgDnKey},
};

constexpr ScreenText kMiddleFooter[] = {
    {23, 4, kYellow, kBlack, "PgUp", kPgUpKey},
    {23, 31, kYellow, kBlack, " <ESC> QUIT HELP ", terminal::kEsc},
    {23, 74, kYellow, kBlack, "PgDn", kPgDnKey},
};

constexpr ScreenText kLastFooter[] = {
    {23, 4, kYellow, kBlack, "PgUp", kPgUpKey},
    {23, 60, kYellow, kBlack, " <ESC> Off you go ", terminal::kEsc},
};

constexpr auto kFirstClicks = TextClicks(kFirstFooter);
constexpr auto kMiddleClicks = TextClicks(kMiddleFooter);
constexpr auto kLastClicks = TextClicks(kLastFooter);

struct IntroductionPage {
  PageLayout body;
  std::span<const ScreenText> footer;
  ClickMap clicks;
};

// Page n is entry n - 1. No body names a box table, so these pages consist of texts only.
constexpr IntroductionPage kPages[kPageCount] = {
    {{kBlue, kBlue, kPage1Texts}, kFirstFooter, kFirstClicks},
    {{kWhite, kBlue, kPage2Texts}, kMiddleFooter, kMiddleClicks},
    {{kWhite, kBlue, kPage3Texts}, kMiddleFooter, kMiddleClicks},
    {{kWhite, kBlue, kPage4Texts}, kMiddleFooter, kMiddleClicks},
    {{kWhite, kBlue, kPage5Texts}, kLastFooter, kLastClicks},
};

// Waits on introduction page n (1..5) for a key it accepts: the page to go to, or 0
// for ESC. Every other key is ignored and the page stays as drawn.
int NextPage(int n) {
  int scan = 0;
  for (;;) {
    SetKeyboardToggles(kCapsOnly);
    KeyCode key = PollKey(kPages[n - 1].clicks);
    if (key.size() == 2 && key[0] == '\0') scan = static_cast<unsigned char>(key[1]);
    if (key == KeyCode(1, terminal::kEsc)) return 0;
    if (scan == terminal::kScanPgDn && n < kPageCount) return n + 1;
    if (scan == terminal::kScanPgUp && n > 1) return n - 1;
  }
}

}  // namespace

// Draws a page once, then leaves the waiting to NextPage, so redrawing happens only when the page
// changes. Page 1 is still selected when it returns.
void IntroductionPages() {
  SelectPage(1);
  // The loop variable is the page number, with 0 as the end mark: PgDn, PgUp and ESC pressed in
  // turn give 1, 2, 1, 0, and the last ends the loop without drawing.
  for (int n = 1; n != 0; n = NextPage(n)) {
    const IntroductionPage& page = kPages[n - 1];
    DrawPage(page.body);
    // Follows DrawPage, whose Clear would wipe a footer drawn before it.
    DrawTexts(page.footer);
  }
}

}  // namespace help
