// The main menu with LOAD and CREATE, RESUME while a puzzle is saved, and the quit
// confirmation.
#include "app/main_menu.h"

#include <array>
#include <span>
#include <string_view>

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
#include "play/game_files.h"
#include "play/resume.h"
#include "widgets/state.h"
#include "widgets/widgets.h"

namespace app {
namespace {

// The three items, each a click on it its key; RESUME, the last, only while a puzzle
// is saved.
constexpr console::ScreenText kItems[] = {
    {14, 26, console::kWhite, console::kCyan, "(1) ..... LOAD a File from disk.", '1'},
    {16, 26, console::kWhite, console::kCyan, "(2) ..... CREATE a new puzzle.", '2'},
    {18, 26, console::kWhite, console::kCyan, "(3) ..... RESUME the last puzzle.", '3'},
};

constexpr auto kMenuClicks =
    console::JoinClicks(widgets::kHeaderClicks, console::TextClicks(kItems));

constexpr std::string_view kUnreadableNote =
    " The saved puzzle cannot be read: it is passed over. ";

// Draws the menu, with RESUME when a puzzle is saved (a save that cannot be read is
// noted on row 23), and waits for one of its keys, serving F1 and ESC meanwhile.
char MainMenuKey(play::SaveStatus saved) {
  using namespace console;
  bool resume = saved == play::SaveStatus::kGood;
  SetColours(kWhite, kGrey);
  Clear();
  widgets::HeaderPanel();
  widgets::DrawBox(12, 15, resume ? 20 : 18, 65, kWhite, kCyan);
  DrawTexts(std::span(kItems, resume ? 3 : 2));
  if (saved == play::SaveStatus::kDamaged) {
    SetColours(kWhite, kRed);
    WriteAt(23, 41 - static_cast<int>(kUnreadableNote.size()) / 2, kUnreadableNote);
  }
  ClickMap clicks(kMenuClicks.data(), kMenuClicks.size() - (resume ? 0 : 1));
  // Armed before the first poll as well: that poll shows the menu, and an F1 pressed
  // as soon as it appears must find the trap on.
  widgets::ArmHelpKey(help::MainMenuHelp);
  for (;;) {
    SetKeyboardToggles(kCapsAndNum);
    KeyCode key = PollKey(clicks);
    widgets::ArmHelpKey(help::MainMenuHelp);
    if (key == std::string(1, terminal::kEsc)) QuitConfirmation();
    if (key == "1" || key == "2" || (resume && key == "3")) return key[0];
  }
}

}  // namespace

void RunMainMenu() {
  widgets::DialogState& d = widgets::state();
  files::FilesState& f = files::state();
  for (;;) {
    play::FoundSave saved = play::ReadSave();
    char choice = MainMenuKey(saved.status);
    widgets::DisarmHelpKey();
    if (choice == '3') {
      play::ResumePuzzle(saved.game);
    } else if (choice == '1') {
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
