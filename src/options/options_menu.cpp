// The options menu: the message row with its key hints, the menu items with their
// greying, the size and count row, the key loop and what each key does; a click on
// a key hint or an item is its key.
#include "options/options_menu.h"

#include <array>
#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/screen.h"
#include "console/screen_texts.h"
#include "files/save_file.h"
#include "generate/generation_run.h"
#include "help/help_pages.h"
#include "model/sizes.h"
#include "model/state.h"
#include "options/disguise.h"
#include "options/random_select.h"
#include "options/size_limits.h"
#include "options/state.h"
#include "options/status_panel.h"
#include "options/word_entry.h"
#include "widgets/state.h"
#include "widgets/widgets.h"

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

// The key hints of the message row, each a click on it its key.
constexpr console::ScreenText kKeyHints[] = {
    {19, 7, console::kWhite, console::kRed, " <ESC> - QUIT ", terminal::kEsc},
    {19, 24, console::kWhite, console::kRed, " <F1> - HELP ",
     terminal::kExtended + terminal::kScanF1},
    {19, 41, console::kWhite, console::kRed, " 1 to 6 Options "},
    {19, 60, console::kWhite, console::kRed, " <ENTER> - RUN ", terminal::kEnter},
};

// Items 2 to 6 of row 22, white when they can act; item 1 belongs to the panel refresh.
constexpr console::ScreenText kItems[] = {
    {kMenuRow, 17, console::kWhite, console::kBlue, "2 Delete Word", '2'},
    {kMenuRow, 32, console::kWhite, console::kBlue, "3 Adjust Size", '3'},
    {kMenuRow, 47, console::kWhite, console::kBlue, "4 Disguise", '4'},
    {kMenuRow, 59, console::kWhite, console::kBlue, " 5 Save ", '5'},
    {kMenuRow, 69, console::kWhite, console::kBlue, " 6 SELECT", '6'},
};

constexpr auto kMenuClicks = console::JoinClicks(
    console::TextClicks(kKeyHints), console::TextClicks(kItems), console::TextClicks(kPanelItems));

// Clears the message row and writes the key hints.
void DrawKeyHints() {
  using namespace console;
  widgets::DialogState& s = widgets::state();
  SetColours(kBlack, kGrey);
  WriteAt(19, 1, s.blank_line);
  DrawTexts(kKeyHints);
}

// Items 2 to 6 of row 22, each in its colours, or grey on blue when it cannot act.
void DrawMenuItems() {
  using namespace console;
  model::ProgramState& s = model::state();
  const bool grey[] = {s.word_count == 0,
                       s.min_side == model::kLargestSide || s.selected_count == 0, false,
                       s.list_changed == 0, s.word_count == 0};
  for (size_t i = 0; i < std::size(kItems); ++i) {
    const ScreenText& item = kItems[i];
    SetColours(grey[i] ? kGrey : item.fg, item.bg);
    WriteAt(item.row, item.col, item.text);
  }
}

// Row 23: the size range with the current size, the disguise label and the counts.
void DrawSizeRow() {
  using namespace console;
  model::ProgramState& s = model::state();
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
    KeyCode key = PollKey(kMenuClicks);
    widgets::ArmHelpKey(help::OptionsMenuHelp);
    if (key.size() != 1) continue;
    char c = key[0];
    if ((c >= '1' && c <= '6') || c == terminal::kEsc || c == terminal::kEnter) return key;
  }
}

// A blinking red message on the message row, answered by any key.
void Warn(const char* text) {
  using namespace console;
  SetColours(kRed + 16, kGrey);
  WriteAt(19, 2, text);
  WaitKey(kAnyClick);
}

// A list the grid can never take (letters without crossings past its cells, or a
// shape too small at the largest side) is not built: row 23 says why until a key.
// True when refused.
bool RefuseUnfitBuild() {
  using namespace console;
  const model::ProgramState& s = model::state();
  const model::ListNeeds needs{s.selected_letters, s.average_len, s.max_word_len, s.rules};
  const std::string why = model::UnfitReason(s.outline, s.grid_span + 1, needs);
  if (why.empty()) return false;
  Tone(350, 1);
  SetColours(kWhite, kRed);
  WriteAt(23, 1, std::string(80, ' '));
  WriteAt(23, 1, " Cannot build: " + why.substr(0, 64));
  WaitKey(kAnyClick);
  DrawFullPanel();
  return true;
}

// Carries out a menu key other than ESC.
void CarryOut(char key) {
  using namespace console;
  model::ProgramState& s = model::state();
  OptionsState& o = state();
  widgets::DialogState& d = widgets::state();
  switch (key) {
    case '1':
      AddWord();
      if (o.panel_refresh == 1) RefreshPanel();
      break;
    case '2':
      if (s.word_count >= 1) {
        DeleteWord();
        if (o.panel_refresh == 1) RefreshPanel();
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
        WaitKey(kAnyClick);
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
    case terminal::kEnter:
      if (s.selected_count == 0) {
        Warn(kNothingSelectedWarning);
      } else if (!RefuseUnfitBuild()) {
        generate::RunGeneration();
        d.abort_flag = 0;
        DrawFullPanel();
      }
      break;
  }
}

}  // namespace

void RunOptionsMenu() {
  model::ProgramState& s = model::state();
  OptionsState& o = state();
  widgets::DialogState& d = widgets::state();
  widgets::DisarmHelpKey();
  DrawFullPanel();
  for (;;) {
    DrawKeyHints();
    DrawMenuItems();
    DrawSizeRow();
    char key = MenuKey()[0];
    widgets::DisarmHelpKey();
    o.panel_refresh = 0;
    if (key == terminal::kEsc) {
      if (s.list_changed == 1) files::SaveChangesPrompt();
      d.abort_flag = 1;
      return;
    }
    CarryOut(key);
    d.abort_flag = 0;
  }
}

}  // namespace options
