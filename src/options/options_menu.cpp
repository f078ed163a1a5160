// The options menu: the message row with its key hints, the menu items with their
// greying, the size and count row, the key loop and what each key does.
#include "options/options_menu.h"

#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/screen.h"
#include "files/save_file.h"
#include "frame/sizes.h"
#include "frame/state.h"
#include "frame/widgets.h"
#include "generate/generation_run.h"
#include "help/help_pages.h"
#include "options/disguise.h"
#include "options/random_select.h"
#include "options/size_limits.h"
#include "options/status_panel.h"
#include "options/word_entry.h"

namespace options {
namespace {

constexpr const char* kEmptyListWarning =
    "              NO WORDS IN FILE  PLEASE PRESS ANY KEY TO CONTINUE         ";
constexpr const char* kNothingSelectedWarning =
    "             NO WORDS SELECTED - PLEASE PRESS ANY KEY TO CONTINUE        ";
constexpr const char* kNothingToSelectWarning =
    "             NO WORDS TO SELECT - PLEASE PRESS ANY KEY TO CONTINUE       ";
constexpr const char* kUnchangedMessage =
    " This file has not changed since it was last saved. Press any key to continue ";

struct Label {
  int row;
  int col;
  const char* text;
};

constexpr Label kKeyHints[] = {
    {19, 7, " <ESC> - QUIT "},
    {19, 24, " <F1> - HELP "},
    {19, 41, " 1 to 6 Options "},
    {19, 60, " <ENTER> - RUN "},
};

// Clears the message row and writes the key hints in white on red.
void DrawKeyHints() {
  using namespace console;
  frame::ProgramState& s = frame::state();
  SetColours(kBlack, kGrey);
  WriteAt(19, 1, s.blank_line);
  SetColours(kWhite, kRed);
  for (const Label& l : kKeyHints) WriteAt(l.row, l.col, l.text);
}

// Writes a menu item in white on blue, or grey on blue when it cannot act.
void DrawItem(int col, const char* text, bool grey) {
  using namespace console;
  SetColours(grey ? kGrey : kWhite, kBlue);
  WriteAt(22, col, text);
}

// Items 2 to 6 of row 22; item 1 belongs to the panel refresh.
void DrawMenuItems() {
  frame::ProgramState& s = frame::state();
  DrawItem(17, "2 Delete Word", s.word_count == 0);
  DrawItem(32, "3 Adjust Size", s.min_side == frame::kLargestSide || s.selected_count == 0);
  DrawItem(47, "4 Disguise", false);
  DrawItem(59, " 5 Save ", s.list_changed == 0);
  DrawItem(69, " 6 SELECT", s.word_count == 0);
}

// Row 23: the size range with the current size, the disguise label and the counts.
void DrawSizeRow() {
  using namespace console;
  frame::ProgramState& s = frame::state();
  int side = s.selected_count > 0 && s.grid_span + 1 >= s.min_side ? s.grid_span + 1 : s.min_side;
  SetColours(kBlue, kGrey);
  WriteAt(23, 32, ">");
  WriteInteger(s.min_side);
  WriteAt(23, 41, "21 <");
  SetColours(kWhite, kRed);
  WriteAt(23, 37, NumberField(side, 2));
  WriteAt(23, 50, s.disguise_label);
  WriteAt(23, 72, NumberField(s.selected_count, 2));
  SetColours(kBlue, kGrey);
  WriteAt(23, 69, ">1");
  WriteAt(23, 75, NumberField(s.word_count, 2));
  WriteAt(23, 77, "<");
}

// Waits for 1 to 6, ESC or ENTER with the F1 trap armed; other keys are ignored.
console::KeyCode MenuKey() {
  using namespace console;
  for (;;) {
    SetKeyboardToggles(kCapsAndNum);
    KeyCode key = PollKey();
    frame::ArmHelpKey(help::OptionsMenuHelp);
    if (key.size() != 1) continue;
    char c = key[0];
    if ((c >= '1' && c <= '6') || c == kEsc || c == kEnter) return key;
  }
}

// A blinking red message on the message row, answered by any key.
void Warn(const char* text) {
  using namespace console;
  SetColours(kRed + 16, kGrey);
  WriteAt(19, 2, text);
  WaitKey();
}

// Carries out a menu key other than ESC.
void CarryOut(char key) {
  using namespace console;
  frame::ProgramState& s = frame::state();
  switch (key) {
    case '1':
      AddWord();
      if (s.panel_refresh == 1) RefreshPanel();
      break;
    case '2':
      if (s.word_count >= 1) {
        DeleteWord();
        if (s.panel_refresh == 1) RefreshPanel();
      }
      if (s.word_count == 0) Warn(kEmptyListWarning);
      break;
    case '3':
      if (s.word_count == 0) {
        Warn(kEmptyListWarning);
      } else {
        ResizeDialog();
      }
      break;
    case '4':
      DisguiseDialog();
      break;
    case '5':
      if (s.list_changed == 0) {
        Tone(350, 1);
        SetColours(kBlack, kGrey);
        WriteAt(19, 2, kUnchangedMessage);
        WaitKey();
      } else {
        files::SaveFileDialog();
        DrawFullPanel();
      }
      break;
    case '6':
      if (s.word_count == 0) {
        Warn(kNothingToSelectWarning);
      } else {
        SelectWords();
        RefreshPanel();
      }
      break;
    case kEnter:
      if (s.selected_count == 0) {
        Warn(kNothingSelectedWarning);
      } else {
        generate::RunGeneration();
        s.abort_flag = 0;
        DrawFullPanel();
      }
      break;
  }
}

}  // namespace

void RunOptionsMenu() {
  frame::ProgramState& s = frame::state();
  console::KeyTrapOff(1);
  DrawFullPanel();
  for (;;) {
    DrawKeyHints();
    DrawMenuItems();
    DrawSizeRow();
    char key = MenuKey()[0];
    console::KeyTrapOff(1);
    s.panel_refresh = 0;
    if (key == console::kEsc) {
      if (s.list_changed == 1) files::SaveChangesPrompt();
      s.abort_flag = 1;
      return;
    }
    CarryOut(key);
    s.abort_flag = 0;
  }
}

}  // namespace options
