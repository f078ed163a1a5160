// The introduction pages: each page against its table, paging with PgDn and PgUp,
// the keys every page ignores, and ESC from any page.
#include "help/introduction.h"

#include <string_view>
#include <vector>

#include "console/screen.h"
#include "help/expected_page.h"
#include "support/screen_test.h"

namespace {

using namespace console;
using help_test::Expected;
using help_test::Render;
using help_test::Text;
using testing_support::SamePage;
using testing_support::ScreenTest;

// The numbers in an entry are row and column, and the colours and text follow. The footers must
// stay defined above kPages, whose initialisers read them while the program starts; objects in one
// source file are initialised in order of definition. The click test relies on these columns: the
// 21 characters from column 59 end at column 79, so a click at 60 pages on and one at 80 does
// nothing.
const std::vector<Text> kFirstFooter = {
    {23, 2, kYellow, kBlack, " <ESC> QUIT HELP "},
    {23, 59, kYellow, kBlack, " Press PgDn for More "},
};
// Shared by pages 2 to 4. "PgUp" covers columns 4 to 7, the ESC text 31 to 47 and "PgDn" 74 to 77.
// The click test aims at 5, 40 and 75, and at the gap at 20, so moving a text here means moving
// those columns too.
const std::vector<Text> kMiddleFooter = {
    {23, 4, kYellow, kBlack, "PgUp"},
    {23, 31, kYellow, kBlack, " <ESC> QUIT HELP "},
    {23, 74, kYellow, kBlack, "PgDn"},
};
// There is no PgDn text, as page 5 has nothing after it. The ESC text covers columns 60 to 77,
// which the click at 65 falls within.
const std::vector<Text> kLastFooter = {
    {23, 4, kYellow, kBlack, "PgUp"},
    {23, 60, kYellow, kBlack, " <ESC> Off you go "},
};

// A page's texts followed by its footer.
std::vector<Text> With(const std::vector<Text>& footer, std::vector<Text> texts) {
  // The page's own vector is taken by value and extended, which leaves the shared footer unchanged
  // for the next page that uses it.
  texts.insert(texts.end(), footer.begin(), footer.end());
  return texts;
}

// Introduction pages 1 to 5, at indexes 0 to 4.
const Expected kPages[] = {
    // Page1
    {kBlue,
     kBlue,
     {},
     With(kFirstFooter,
          {
              {2, 22, kWhite, kRed, " QUILLORAMA INTRODUCTION  page 1 of 5 "},
              {4, 4, kYellow, kBlue,
               "     QUILLORAMA is a flexible program which allows you to Create your"},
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
              {15, 1, kWhite, kBlue,
               "       Minimum and Optimum puzzle sizes are automatically adjusted."},
              {17, 1, kWhite, kBlue,
               "       Upto 60 words may be used in any puzzle although this will depend"},
              {18, 1, kWhite, kBlue, "       upon the length of the words used."},
              {20, 1, kWhite, kBlue, "       Words may contain a maximum of 12 characters."},
          })},
    // Page2
    {kWhite,
     kBlue,
     {},
     With(kMiddleFooter,
          {
              {2, 22, kWhite, kRed, " QUILLORAMA INTRODUCTION  page 2 of 5 "},
              {5, 1, kWhite, kBlue, "    Entering Words / Filenames / Puzzle Sizes"},
              {6, 1, kYellow, kBlue,
               "    Unwanted characters such as * ? and spaces are automatically excluded"},
              {7, 1, kYellow, kBlue,
               "    as you type. Characters which are allowed are shown below."},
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
          })},
    // Page3
    {kWhite,
     kBlue,
     {},
     With(kMiddleFooter,
          {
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
          })},
    // Page4
    {kWhite,
     kBlue,
     {},
     With(kMiddleFooter,
          {
              {1, 35, kWhite, kBlue, "KEYBOARD"},
              {3, 6, kYellow, kBlue, "Numbered Keys       .........     Select from Menu's."},
              {5, 6, kYellow, kBlue, "Cursor Keys         .........     Scroll files list."},
              {7, 6, kYellow, kBlue,
               "Enter key           .........     Run Quillorama from Options Menu."},
              {9, 32, kWhite, kBlue, "GAME PLAY KEYS"},
              {11, 6, kYellow, kBlue,
               "Cursor Keys         .........     Move cursor Up / Down / Left / Right."},
              {13, 1, kYellow, kBlue,
               "     PgDn,PgUp,Home,End  .........     Move cursor Diagonally."},
              {15, 6, kYellow, kBlue,
               "Space Bar           .........     Select LETTER during game play."},
              {17, 6, kYellow, kBlue,
               "Enter Key           .........     Select WORD during game play."},
              {19, 29, kWhite, kBlue, "OTHER KEYS AS DISPLAYED"},
              {21, 3, kYellow, kBlue,
               " <ESC> - Abort/Quit  <F1> - Help  <F4> - PRINT  <F5> - SAVE  <F8> - Cheat"},
          })},
    // Page5
    {kWhite,
     kBlue,
     {},
     With(
         kLastFooter,
         {
             {2, 21, kWhite, kRed, " QUILLORAMA INTRODUCTION  page 5 of 5 "},
             {4, 2, kWhite, kRed, " <F1> - HELP "},
             {4, 18, kYellow, kBlue, "Help is provided on most screens. If you get lost press F1."},
             {6, 2, kWhite, kRed, " < ESC > QUIT "},
             {6, 18, kYellow, kBlue, "If you make a mistake  -  Press <ESC>."},
             {8, 26, kWhite, kBlue, "Come on let's print a puzzle !"},
             {10, 1, kYellow, kBlue,
              "        If you intend to print the puzzle then prepare your printer now."},
             {12, 1, kYellow, kBlue, "    Quick Start"},
             {13, 1, kYellow, kBlue,
              "    1) when you quit this screen, select (1) from the first Menu."},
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
         })},
};

class IntroductionTest : public ScreenTest {
 protected:
  // A fresh console and keyboard within one test.
  void Restart() {
    backend = testing_support::ScriptedBackend();
    ScreenTest::SetUp();
  }
  // Queues PgDn n times, each a little after the one before, so that every key
  // meets a page that waits for it.
  void PageDown(int n) {
    for (int i = 0; i < n; ++i) Extended(terminal::kScanPgDn, kApart);
  }
  static constexpr double kApart = 0.1;
  // Runs the pages until the script ends; checks that they were left waiting on
  // page 1 of the console showing introduction page n, exactly as its table says.
  void ExpectWaitingOn(int n) {
    EXPECT_TRUE(RunScript(help::IntroductionPages));
    EXPECT_EQ(ActivePage(), 1);
    EXPECT_TRUE(SamePage(Render(kPages[n - 1]), PageAt(1)));
    EXPECT_TRUE(SamePage(PageAt(1), backend.last_frame));
  }
};

TEST_F(IntroductionTest, PagingFollowsTheTableAndRedrawsWholePages) {
  struct Case {
    std::vector<int> scans;
    int page;
  } cases[] = {
      {{}, 1},
      {{terminal::kScanPgDn}, 2},
      {{terminal::kScanPgDn, terminal::kScanPgDn}, 3},
      {{terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgDn}, 4},
      {{terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgDn}, 5},
      {{terminal::kScanPgDn, terminal::kScanPgUp}, 1},
      {{terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgUp}, 2},
      {{terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgUp}, 3},
      {{terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgDn,
        terminal::kScanPgUp},
       4},
      {{terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgDn,
        terminal::kScanPgUp, terminal::kScanPgUp, terminal::kScanPgUp},
       2},
      // The two ends: PgUp on page 1 and PgDn on page 5 do nothing.
      {{terminal::kScanPgUp, terminal::kScanPgUp, terminal::kScanPgDn}, 2},
      {{terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgDn,
        terminal::kScanPgDn, terminal::kScanPgDn, terminal::kScanPgUp},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.scans));
    Restart();
    for (int scan : c.scans) Extended(scan);
    ExpectWaitingOn(c.page);
  }
}

TEST_F(IntroductionTest, EveryPageIgnoresOtherKeysWithoutRedrawing) {
  const int ignored_scans[] = {terminal::kScanUp,    terminal::kScanDown, terminal::kScanLeft,
                               terminal::kScanRight, terminal::kScanHome, terminal::kScanEnd,
                               terminal::kScanF1,    terminal::kScanF8};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    Restart();
    PageDown(n - 1);
    EXPECT_TRUE(RunScript(help::IntroductionPages));
    int presents = backend.presents;
    Restart();
    PageDown(n - 1);
    for (int scan : ignored_scans) Extended(scan, kApart);
    for (char c : std::string_view("aZ 1\r\b")) Key(c, kApart);
    // The two ends: PgUp on the first page, PgDn on the last.
    if (n == 1) Extended(terminal::kScanPgUp, kApart);
    if (n == 5) Extended(terminal::kScanPgDn, kApart);
    ExpectWaitingOn(n);
    EXPECT_EQ(backend.presents, presents);
  }
}

TEST_F(IntroductionTest, EscLeavesFromEveryPageWithPageOneSelected) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    Restart();
    PageDown(n - 1);
    Key(terminal::kEsc);
    Type("7");
    EXPECT_FALSE(RunScript(help::IntroductionPages));
    EXPECT_EQ(ActivePage(), 1);
    EXPECT_TRUE(SamePage(Render(kPages[n - 1]), PageAt(1)));
    EXPECT_EQ(WaitKey(), "7");
  }
}

TEST_F(IntroductionTest, PagesForceCapsLockAloneSoTheKeypadPages) {
  SetKeyboardToggles(kCapsAndNum);
  // Keypad 3 is PgDn with Num Lock off, and a digit with it on.
  backend.Key(terminal::kKeypad + '3');
  ExpectWaitingOn(2);
  EXPECT_EQ(KeyboardToggles(), kCapsOnly);
}

TEST_F(IntroductionTest, PageZeroIsLeftAsItWas) {
  SetColours(kWhite, kGreen);
  Clear();
  terminal::Page page0 = PageAt(0);
  PageDown(3);
  Key(terminal::kEsc);
  EXPECT_FALSE(RunScript(help::IntroductionPages));
  EXPECT_TRUE(SamePage(page0, PageAt(0)));
}

TEST_F(IntroductionTest, AClickOnAFooterTextIsItsKey) {
  struct Case {
    std::vector<int> cols;  // clicks on row 23, each on the page the one before led to
    int page;
  } cases[] = {
      {{60}, 2},                 // " Press PgDn for More "
      {{80}, 1},                 // beyond it: nothing
      {{60, 75, 75, 75}, 5},     // "PgDn" of pages 2 to 4
      {{60, 75, 5}, 2},          // "PgUp"
      {{60, 75, 75, 75, 4}, 4},  // page 5's "PgUp"
      {{60, 20}, 2},             // between the texts: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.cols));
    Restart();
    for (int col : c.cols) backend.Mouse(terminal::MouseAction::kPress, 23, col, kApart);
    ExpectWaitingOn(c.page);
  }
  for (int col : {2, 40, 65}) {  // " <ESC> QUIT HELP " on pages 1 and 2, " <ESC> Off you go "
    SCOPED_TRACE(col);
    Restart();
    PageDown(col == 2 ? 0 : col == 40 ? 1 : 4);
    backend.Mouse(terminal::MouseAction::kPress, 23, col, kApart);
    EXPECT_FALSE(RunScript(help::IntroductionPages));
  }
}

}  // namespace
