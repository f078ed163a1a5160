// The main menu with LOAD and CREATE, RESUME while a puzzle is saved, and the quit
// confirmation.
#include "app/main_menu.h"

#include <string_view>

#include "app/state.h"
#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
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

constexpr std::string_view kLoadItem = "(1) ..... LOAD a File from disk.";
constexpr std::string_view kCreateItem = "(2) ..... CREATE a new puzzle.";
constexpr std::string_view kResumeItem = "(3) ..... RESUME the last puzzle.";
constexpr std::string_view kUnreadableNote =
    " The saved puzzle cannot be read: it is passed over. ";

constexpr console::ClickZone kMenuClicks[] = {
    widgets::kQuitBoxClick,
    widgets::kHelpBoxClick,
    console::LabelClick(14, 26, kLoadItem, '1'),
    console::LabelClick(16, 26, kCreateItem, '2'),
    console::LabelClick(18, 26, kResumeItem, '3'),
};

// Draws the menu, with RESUME when a puzzle is saved (a save that cannot be read is
// noted on row 23), and waits for one of its keys, serving F1 and ESC meanwhile.
char MainMenuKey(play::SaveStatus saved) {
  using namespace console;
  bool resume = saved == play::SaveStatus::kGood;
  SetColours(kWhite, kGrey);
  Clear();
  widgets::HeaderPanel();
  widgets::DrawBox(12, 15, resume ? 20 : 18, 65, kWhite, kCyan);
  WriteAt(14, 26, kLoadItem);
  WriteAt(16, 26, kCreateItem);
  if (resume) WriteAt(18, 26, kResumeItem);
  if (saved == play::SaveStatus::kDamaged) {
    SetColours(kWhite, kRed);
    WriteAt(23, 41 - static_cast<int>(kUnreadableNote.size()) / 2, kUnreadableNote);
  }
  ClickMap clicks(kMenuClicks, std::size(kMenuClicks) - (resume ? 0 : 1));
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
    console::KeyTrapOff(1);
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
  KeyTrapOff(1);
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
