// The load menu: a seven-row window over the listed word files with the chosen one
// highlighted in its middle row, Up and Down (or the wheel) to move, ENTER to load,
// ESC to go back; a click on a name highlights it, on the highlighted one loads it,
// and a second press on the spot of the first within half a second (a double click)
// loads the name the first chose. The bottom row says which word files are not shown.
#include "files/load_menu.h"

#include <array>
#include <string>
#include <utility>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "files/error_handler.h"
#include "files/listing.h"
#include "files/state.h"
#include "files/word_file.h"
#include "help/help_pages.h"
#include "model/letter_table.h"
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
constexpr int kNoteRow = 25;
constexpr int kLoadNoteRow = 23;  // why a load was refused, what it skipped
constexpr float kDoubleClickSeconds = 0.5f;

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

// The bottom row's note of the word files the listing left out, and why; none when
// it left none out.
void DrawUnlistedNote() {
  const UnlistedFiles& out = state().unlisted;
  int total = out.too_long + out.odd_names + out.past_limit;
  if (total == 0) return;
  std::string why;
  for (auto [count, reason] : {std::pair{out.too_long, "name over 8 characters"},
                               std::pair{out.odd_names, "not letters and digits"},
                               std::pair{out.past_limit, "past the listing's limit"}}) {
    if (count > 0) why += (why.empty() ? "" : ", ") + std::to_string(count) + " " + reason;
  }
  std::string note =
      std::to_string(total) + (total == 1 ? " word file" : " word files") + " not shown: " + why;
  if (note.size() > static_cast<size_t>(terminal::kCols)) note.resize(terminal::kCols);
  console::SetColours(console::kBlack, console::kGrey);
  console::WriteAt(kNoteRow, (terminal::kCols - static_cast<int>(note.size())) / 2 + 1, note);
}

// A note on row 23, centred, black on grey: UTF-8 text, drawn letter by letter.
void DrawLoadNote(const std::string& text) {
  std::string codes = model::ScreenText(text);
  if (codes.size() > static_cast<size_t>(terminal::kCols)) codes.resize(terminal::kCols);
  console::SetColours(console::kBlack, console::kGrey);
  console::WriteLettersAt(kLoadNoteRow, (terminal::kCols - static_cast<int>(codes.size())) / 2 + 1,
                          codes);
}

// After a load that skipped items: the note, a tone, and a key to go on.
void TellSkipped() {
  const std::string note = SkippedNote();
  if (note.empty()) return;
  DrawLoadNote(note);
  console::Tone(300, 1);
  console::WaitKey(console::kAnyClick);
}

// A press on the window: where it was, when, and the entry it chose.
struct Press {
  int row = 0;     // screen row, 0 for none yet
  int col = 0;     // screen column
  float time = 0;  // console clock seconds
  int entry = 0;   // the entry it highlighted or loaded
};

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
  DrawUnlistedNote();
  if (!f.load_note.empty()) {
    DrawLoadNote(f.load_note);
    f.load_note.clear();
  }
  DrawWindow(highlighted);
  Press last;
  for (;;) {
    KeyCode key;
    while (key.empty()) {
      SetKeyboardToggles(kCapsOnly);
      widgets::ArmHelpKey(help::LoadMenuHelp);
      key = PollKey(kMenuClicks);
    }
    // A press on a name; its release and drags are no clicks.
    if (key == kMouseKey && TakenReport().action == terminal::MouseAction::kPress) {
      terminal::MouseReport press = TakenReport();
      float now = Clock();
      bool twice = last.row == press.row && last.col == press.col && now >= last.time &&
                   now - last.time <= kDoubleClickSeconds;
      int entry = highlighted + press.row - kHighlightRow;
      if (twice) {
        highlighted = last.entry;
        key = std::string(1, terminal::kEnter);
      } else if (entry == highlighted) {
        key = std::string(1, terminal::kEnter);
      } else if (entry >= 0 && entry < f.file_count) {
        highlighted = entry;
        DrawWindow(highlighted);
      }
      // Only a press that chose a name can be the first of a double click.
      bool chose = twice || (entry >= 0 && entry < f.file_count);
      last = chose ? Press{press.row, press.col, now, highlighted} : Press{};
    }
    if (key == std::string(1, terminal::kEnter)) {
      d.entry_text = f.file_names[highlighted];
      // A refused load brings the menu back with its note.
      if (!RunLoad(LoadWordFile) || !f.load_note.empty()) return false;
      TellSkipped();
      return true;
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
