// The main menu with LOAD and CREATE, and the quit confirmation.
#include "app/main_menu.h"

#include <array>

#include "app/state.h"
#include "console/click_zones.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/screen_texts.h"
#include "files/listing.h"
#include "files/load_menu.h"
#include "files/state.h"
#include "help/help_pages.h"
#include "model/state.h"
#include "options/options_menu.h"
#include "widgets/state.h"
#include "widgets/widgets.h"

namespace app {
namespace {

// The two items, each a click on it its key.
constexpr console::ScreenText kItems[] = {
    {14, 26, console::kWhite, console::kCyan, "(1) ..... LOAD a File from disk.", '1'},
    {16, 26, console::kWhite, console::kCyan, "(2) ..... CREATE a new puzzle.", '2'},
};

constexpr auto kMenuClicks =
    console::JoinClicks(widgets::kHeaderClicks, console::TextClicks(kItems));

// Draws the menu and waits for 1 or 2, serving F1 and ESC meanwhile.
char MainMenuKey() {
  using namespace console;
  SetColours(kWhite, kGrey);
  Clear();
  widgets::HeaderPanel();
  widgets::DrawBox(12, 15, 18, 65, kWhite, kCyan);
  DrawTexts(kItems);
  // Armed before the first poll as well: that poll shows the menu, and an F1 pressed
  // as soon as it appears must find the trap on.
  widgets::ArmHelpKey(help::MainMenuHelp);
  for (;;) {
    SetKeyboardToggles(kCapsAndNum);
    KeyCode key = PollKey(kMenuClicks);
    widgets::ArmHelpKey(help::MainMenuHelp);
    if (key == std::string(1, terminal::kEsc)) QuitConfirmation();
    if (key == "1" || key == "2") return key[0];
  }
}

}  // namespace

void RunMainMenu() {
  widgets::DialogState& d = widgets::state();
  files::FilesState& f = files::state();
  for (;;) {
    char choice = MainMenuKey();
    widgets::DisarmHelpKey();
    if (choice == '1') {
      // A file that could not be loaded brings the menu back over a fresh listing.
      do {
        files::ListWordFiles();
      } while (!files::LoadFileMenu());
      if (d.abort_flag == 0 && f.file_count > 0) options::RunOptionsMenu();
    } else {
      model::CreateReset();
      f.file_saved = 0;
      options::RunOptionsMenu();
    }
  }
}

void QuitConfirmation() {
  using namespace console;
  widgets::DialogState& d = widgets::state();
  AppState& a = state();
  widgets::DisarmHelpKey();
  SetColours(kWhite, kRed);
  WriteAt(23, 20, " Do you really want to quit Quillorama Y/N ");
  widgets::AskYesNo();
  if (d.answer == "N") {
    SetColours(kGrey, kGrey);
    WriteAt(23, 1, d.blank_line);
    return;
  }
  SetCursorShape(6, 7);
  ShowCursor(true);
  SetColours(kGrey, kBlack);
  SetKeyboardToggles(a.saved_keyboard_flags);
  Clear();
  Present();
  throw QuitProgram{};
}

}  // namespace app
