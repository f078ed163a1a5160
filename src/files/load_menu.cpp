// The load menu: a seven-row window over the listed word files with the chosen one
// highlighted in its middle row, Up and Down (or the wheel) to move, ENTER to load,
// ESC to go back; a click on a name highlights it, on the highlighted one loads it.
#include "files/load_menu.h"

#include <array>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "files/error_handler.h"
#include "files/listing.h"
#include "files/state.h"
#include "files/word_file.h"
#include "help/help_pages.h"
#include "model/state.h"
#include "model/word_file.h"
#include "widgets/state.h"
#include "widgets/widgets.h"

namespace files {
namespace {

constexpr int kWindowTop = 13;
constexpr int kWindowCol = 36;
constexpr int kWindowRows = 7;
constexpr int kHighlightRow = 16;
constexpr int kBlinkingBlack = 16;

constexpr auto kMenuClicks = console::JoinClicks(
    widgets::kHeaderClicks,
    std::array<console::ClickZone, 3>{{
        console::BoxClick(kWindowTop, kWindowCol, kWindowTop + kWindowRows - 1,
                          kWindowCol + model::kNameWidth - 1, console::kPassReport),
        {terminal::MouseAction::kWheelUp, 1, 1, terminal::kRows, terminal::kCols,
         terminal::kExtended + terminal::kScanUp},
        {terminal::MouseAction::kWheelDown, 1, 1, terminal::kRows, terminal::kCols,
         terminal::kExtended + terminal::kScanDown},
    }});

// The seven rows of the load menu's window around the highlighted entry.
void DrawWindow(int highlighted) {
  using namespace console;
  FilesState& s = state();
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
  widgets::DialogState& d = widgets::state();
  FilesState& f = state();
  ShowCursor(false);
  SetColours(kWhite, kGrey);
  Clear();
  d.abort_flag = 0;
  widgets::HeaderPanel();
  SetColours(kWhite, kCyan);
  widgets::DrawBox(12, 34, 20, 45, kWhite, kCyan);
  if (f.file_count == 0) {
    NoFilesMessage();
    return true;
  }
  d.entry_text.clear();
  d.abort_flag = 0;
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
      } else if (entry >= 0 && entry < f.file_count) {
        highlighted = entry;
        DrawWindow(highlighted);
      }
    }
    if (key == std::string(1, terminal::kEnter)) {
      d.entry_text = f.file_names[highlighted];
      return RunLoad(LoadWordFile);
    }
    if (key == std::string(1, terminal::kEsc)) {
      d.abort_flag = 1;
      d.entry_text = f.file_names[highlighted];
      return true;
    }
    if (key == ExtendedKey(terminal::kScanDown) && highlighted < f.file_count - 1) {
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
