// The main menu with LOAD and CREATE, and the quit confirmation.
#include "frame/main_menu.h"

#include "console/keyboard.h"
#include "console/screen.h"
#include "files/listing.h"
#include "frame/state.h"
#include "frame/widgets.h"
#include "help/help_pages.h"
#include "options/options_menu.h"

namespace frame {
namespace {

// Draws the menu and waits for 1 or 2, serving F1 and ESC meanwhile.
char MainMenuKey() {
  using namespace console;
  SetColours(kWhite, kGrey);
  Clear();
  HeaderPanel();
  DrawBox(12, 15, 18, 65, kWhite, kCyan);
  WriteAt(14, 26, "(1) ..... LOAD a File from disk.");
  WriteAt(16, 26, "(2) ..... CREATE a new puzzle.");
  for (;;) {
    SetKeyboardToggles(kCapsAndNum);
    KeyCode key = PollKey();
    ArmHelpKey(help::MainMenuHelp);
    // Coming back means the answer was N: key still holds ESC, so the test below fails and the
    // loop polls again.
    if (key == std::string(1, kEsc)) QuitConfirmation();
    if (key == "1" || key == "2") return key[0];
  }
}

}  // namespace

// The loop has no exit of its own; an exception such as QuitProgram ends it.
void RunMainMenu() {
  ProgramState& s = state();
  for (;;) {
    char choice = MainMenuKey();
    console::KeyTrapOff(1);
    if (choice == '1') {
      // Must run first, since the load menu shows the file_names and file_count filled here.
      files::ListWordFiles();
      files::LoadFileMenu();
      // ESC in the load menu sets abort_flag and an empty listing leaves file_count 0; both lead
      // back to the main menu.
      if (s.abort_flag == 0 && s.file_count > 0) options::RunOptionsMenu();
    } else {
      CreateReset();
      options::RunOptionsMenu();
    }
  }
}

void QuitConfirmation() {
  using namespace console;
  ProgramState& s = state();
  KeyTrapOff(1);
  SetColours(kWhite, kRed);
  WriteAt(23, 20, " Do you really want to quit Quillorama Y/N ");
  AskYesNo();
  if (s.answer == "N") {
    // Only row 23 is wiped, so the caller's screen above it stays without a redraw.
    SetColours(kGrey, kGrey);
    WriteAt(23, 1, s.blank_line);
    return;
  }
  SetCursorShape(6, 7);
  ShowCursor(true);
  SetColours(kGrey, kBlack);
  // Undoes the Caps and Num setting the menu loop forces.
  SetKeyboardToggles(s.saved_keyboard_flags);
  Clear();
  Present();
  throw QuitProgram{};
}

}  // namespace frame
