// The main menu and its quit confirmation, driven through the scripted backend.
#include "app/main_menu.h"

#include "app/state.h"
#include "console/screen.h"
#include "files/state.h"
#include "model/state.h"
#include "support/screen_test.h"

namespace {

using namespace console;
using testing_support::ScreenTest;

// Each test queues its keys, text or clicks first, runs the menu over them, then checks the
// screen, cursor and program state left behind. Runs that stay inside the menu go through
// RunScript and must yield true. The confirmed quit calls RunMainMenu directly, because it leaves
// by throwing QuitProgram.
class MainMenuTest : public ScreenTest {};

TEST_F(MainMenuTest, DrawsHeaderBoxAndChoices) {
  EXPECT_TRUE(RunScript([] { app::RunMainMenu(); }));
  EXPECT_TEXT(4, 30, "QUILLORAMA Revision 7.0", kBlack, kGrey);
  EXPECT_TEXT(3, 3, "< ESC. >", kWhite, kRed);
  EXPECT_TEXT(4, 5, "QUIT", kWhite, kRed);
  EXPECT_TEXT(3, 71, "< F1 >", kWhite, kRed);
  EXPECT_TEXT(4, 72, "HELP", kWhite, kRed);
  EXPECT_TEXT(14, 26, "(1) ..... LOAD a File from disk.", kWhite, kCyan);
  EXPECT_TEXT(16, 26, "(2) ..... CREATE a new puzzle.", kWhite, kCyan);
  EXPECT_TEXT(1, 1, std::string(80, ' '), kWhite, kGrey);
  EXPECT_FALSE(Cursor().shown);
}

TEST_F(MainMenuTest, QuitPromptIgnoresOtherKeys) {
  Key(terminal::kEsc);
  Type("x");
  Key(terminal::kEsc);
  Key(terminal::kEnter);
  Extended(terminal::kScanUp);
  EXPECT_TRUE(RunScript([] { app::RunMainMenu(); }));
  EXPECT_TEXT(23, 20, " Do you really want to quit Quillorama Y/N ", kWhite, kRed);
  EXPECT_EQ(Cursor().col, 63);
}

TEST_F(MainMenuTest, NoRestoresTheRowAndTheMenuGoesOn) {
  Key(terminal::kEsc);
  Type("xn");
  EXPECT_TRUE(RunScript([] { app::RunMainMenu(); }));
  EXPECT_TEXT(23, 1, std::string(80, ' '), kGrey, kGrey);
  EXPECT_TEXT(14, 26, "(1) ..... LOAD a File from disk.", kWhite, kCyan);
}

TEST_F(MainMenuTest, YesRestoresTogglesAndClears) {
  app::state().saved_keyboard_flags = 2;
  Key(terminal::kEsc);
  Type("y");
  EXPECT_THROW(app::RunMainMenu(), app::QuitProgram);
  EXPECT_EQ(KeyboardToggles(), 2);
  EXPECT_TEXT(1, 1, std::string(80, ' '), kGrey, kBlack);
  EXPECT_TEXT(14, 26, std::string(20, ' '), kGrey, kBlack);
  EXPECT_TRUE(Cursor().shown);
  EXPECT_EQ(Cursor().top, 6);
  EXPECT_EQ(Cursor().row, 1);
}

TEST_F(MainMenuTest, MenuForcesCapsAndNumLock) {
  EXPECT_TRUE(RunScript([] { app::RunMainMenu(); }));
  EXPECT_EQ(KeyboardToggles(), kCapsAndNum);
}

TEST_F(MainMenuTest, CreateResetsTheWordState) {
  model::ProgramState& s = model::state();
  files::FilesState& f = files::state();
  s.word_list[0] = "STRAY";
  s.word_list[61] = "EDGE";
  s.puzzle_words[5] = "OLD";
  s.word_count = 5;
  s.selected_count = 5;
  s.word_letters = s.selected_letters = 20;
  s.grid_span = s.min_side = s.max_word_len = 7;
  s.selection_active = f.file_saved = 1;
  s.list_changed = 1;
  s.disguise_on = 1;
  s.average_len = 4.0f;
  s.letter_limit = 445;
  Type("2");
  EXPECT_TRUE(RunScript([] { app::RunMainMenu(); }));
  for (int i = 0; i < model::kListSize; ++i) {
    EXPECT_EQ(s.word_list[i], "") << i;
    EXPECT_EQ(s.puzzle_words[i], "") << i;
  }
  EXPECT_EQ(s.file_name, "NEW FILE");
  EXPECT_EQ(s.word_count + s.selected_count + s.word_letters + s.selected_letters, 0);
  EXPECT_EQ(s.grid_span + s.min_side + s.max_word_len + s.selection_active + f.file_saved, 0);
  EXPECT_EQ(s.list_changed, 1);
  EXPECT_EQ(s.disguise_on, 1);
  EXPECT_EQ(s.average_len, 4.0f);
  EXPECT_EQ(s.letter_limit, 445);
}

// The menu appears during its first poll; an F1 pressed as it appears is served.
TEST_F(MainMenuTest, F1AsTheMenuAppearsShowsItsHelp) {
  Extended(terminal::kScanF1);
  EXPECT_TRUE(RunScript([] { app::RunMainMenu(); }));
  EXPECT_EQ(ActivePage(), 1);
  EXPECT_TEXT_ON(1, 11, 2, " < ESC > ", kWhite, kRed);
}

TEST_F(MainMenuTest, ClicksOnTheBoxesAreF1AndEsc) {
  backend.Mouse(terminal::MouseAction::kPress, 4, 75);  // the HELP box
  backend.Mouse(terminal::MouseAction::kRelease, 4, 75);
  backend.Mouse(terminal::MouseAction::kPress, 12, 40, 0.5);  // any click closes the help page
  backend.Mouse(terminal::MouseAction::kPress, 5, 2, 0.5);    // the QUIT box
  EXPECT_TRUE(RunScript([] { app::RunMainMenu(); }));
  EXPECT_TEXT_ON(1, 11, 2, " < ESC > ", kWhite, kRed);
  EXPECT_EQ(ActivePage(), 0);
  EXPECT_TEXT(23, 20, " Do you really want to quit Quillorama Y/N ", kWhite, kRed);
}

}  // namespace
