// The load menu: a seven-row window over the listed word files with the chosen one
// highlighted in its middle row, Up and Down (or the wheel) to move, ENTER to load,
// ESC to go back; a click on a name highlights it, on the highlighted one loads it.
#include "files/load_menu.h"

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "files/error_handler.h"
#include "files/word_file.h"
#include "help/help_pages.h"
#include "model/state.h"
#include "model/word_file.h"
#include "widgets/widgets.h"

namespace files {
namespace {

constexpr int kWindowTop = 13;
constexpr int kWindowCol = 36;
constexpr int kWindowRows = 7;
constexpr int kHighlightRow = 16;
constexpr int kBlinkingBlack = 16;

constexpr console::ClickZone kMenuClicks[] = {
    widgets::kQuitBoxClick,
    widgets::kHelpBoxClick,
    console::BoxClick(kWindowTop, kWindowCol, kWindowTop + kWindowRows - 1,
                      kWindowCol + model::kNameWidth - 1, console::kPassReport),
    {terminal::MouseAction::kWheelUp, 1, 1, terminal::kRows, terminal::kCols,
     terminal::kExtended + terminal::kScanUp},
    {terminal::MouseAction::kWheelDown, 1, 1, terminal::kRows, terminal::kCols,
     terminal::kExtended + terminal::kScanDown},
};

// The seven rows of the load menu's window around the highlighted entry.
void DrawWindow(int highlighted) {
  using namespace console;
  model::ProgramState& s = model::state();
  for (int k = 0; k < kWindowRows; ++k) {
    int row = kWindowTop + k;
    int entry = highlighted + row - kHighlightRow;
    if (row == kHighlightRow) {
      SetColours(kWhite, kRed);
    } else {
      SetColours(kBlack, kCyan);
    }
    bool exists = entry >= 0 && entry < s.file_count;
    WriteAt(row, kWindowCol, exists ? s.file_names[entry] : std::string(model::kNameWidth, ' '));
  }
  Locate(20, kWindowCol);
}

}  // namespace

bool LoadFileMenu() {
  using namespace console;
  model::ProgramState& s = model::state();
  ShowCursor(false);
  SetColours(kWhite, kGrey);
  Clear();
  s.abort_flag = 0;
  widgets::HeaderPanel();
  SetColours(kWhite, kCyan);
  widgets::DrawBox(12, 34, 20, 45, kWhite, kCyan);
  if (s.file_count == 0) {
    NoFilesMessage();
    return true;
  }
  s.entry_text.clear();
  s.abort_flag = 0;
  int highlighted = 0;
  DrawWindow(highlighted);
  for (;;) {
    KeyCode key;
    while (key.empty()) {
      SetKeyboardToggles(kCapsOnly);
      widgets::ArmHelpKey(help::LoadMenuHelp);
      key = PollKey(kMenuClicks);
    }
    // A press on a name; its release and drags are no clicks.
    if (key == kMouseKey && TakenReport().action == terminal::MouseAction::kPress) {
      int entry = highlighted + TakenReport().row - kHighlightRow;
      if (entry == highlighted) {
        key = std::string(1, terminal::kEnter);
      } else if (entry >= 0 && entry < s.file_count) {
        highlighted = entry;
        DrawWindow(highlighted);
      }
    }
    if (key == std::string(1, terminal::kEnter)) {
      s.entry_text = s.file_names[highlighted];
      return RunLoad(LoadWordFile);
    }
    if (key == std::string(1, terminal::kEsc)) {
      s.abort_flag = 1;
      s.entry_text = s.file_names[highlighted];
      return true;
    }
    if (key == ExtendedKey(terminal::kScanDown) && highlighted < s.file_count - 1) {
      DrawWindow(++highlighted);
    } else if (key == ExtendedKey(terminal::kScanUp) && highlighted > 0) {
      DrawWindow(--highlighted);
    }
  }
}

void NoFilesMessage() {
  using namespace console;
  Tone(300, 1);
  SetColours(kBlue, kGrey);
  WriteAt(8, 27, "NO data files found on disk.");
  SetColours(kBlinkingBlack, kGrey);
  WriteAt(10, 14, "Choose option (2) from Main Menu to Create data files.");
  WaitKey(kAnyClick);
}

}  // namespace files
