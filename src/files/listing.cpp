// Word-file and text-file listings built from the directory's entries, and the load
// menu that scrolls through the word files.
#include "files/listing.h"

#include <algorithm>
#include <vector>

#include "console/disk.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "files/word_file.h"
#include "frame/state.h"
#include "frame/widgets.h"
#include "help/help_pages.h"

namespace files {
namespace {

constexpr int kNameWidth = 8;
constexpr int kWindowTop = 13;
constexpr int kWindowCol = 36;
constexpr int kWindowRows = 7;
constexpr int kHighlightRow = 16;
constexpr int kBlinkingBlack = 16;

// The listing field without its padding.
std::string_view Trimmed(std::string_view field) {
  size_t end = field.find_last_not_of(' ');
  return field.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// The seven rows of the load menu's window around the highlighted entry.
void DrawWindow(int highlighted) {
  using namespace console;
  frame::ProgramState& s = frame::state();
  for (int k = 0; k < kWindowRows; ++k) {
    int row = kWindowTop + k;
    int entry = highlighted + row - kHighlightRow;
    if (row == kHighlightRow) {
      SetColours(kWhite, kRed);
    } else {
      SetColours(kBlack, kCyan);
    }
    bool exists = entry >= 0 && entry < s.file_count;
    WriteAt(row, kWindowCol, exists ? s.file_names[entry] : std::string(kNameWidth, ' '));
  }
  Locate(20, kWindowCol);
}

}  // namespace

std::string ListedName(std::string_view base_name) {
  if (base_name.empty() || base_name.size() > kNameWidth) return "";
  std::string field;
  for (char c : base_name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c < 'A' || c > 'Z') && (c < '0' || c > '9')) return "";
    field += c;
  }
  field.resize(kNameWidth, ' ');
  return field;
}

void ListWordFiles() {
  frame::ProgramState& s = frame::state();
  s.file_names.clear();
  s.file_count = 0;
  s.name_listed = 0;
  // Every word file on disk counts for name_listed, also those beyond the limit,
  // so that a save never overwrites an existing file without asking.
  for (const std::string& base : console::ListFiles(kWordFileExt)) {
    std::string field = ListedName(base);
    if (field.empty()) continue;
    if (Trimmed(field) == s.sought_name) s.name_listed = 1;
    bool known = std::find(s.file_names.begin(), s.file_names.end(), field) != s.file_names.end();
    if (known || s.file_count == frame::kMaxFileNames) continue;
    s.file_names.push_back(field);
    ++s.file_count;
  }
  std::sort(s.file_names.begin(), s.file_names.end());
}

void FindTextFile() {
  frame::ProgramState& s = frame::state();
  s.text_file_exists = 0;
  for (const std::string& base : console::ListFiles("TXT")) {
    std::string field = ListedName(base);
    if (!field.empty() && Trimmed(field) == s.entry_text) {
      s.text_file_exists = 1;
      return;
    }
  }
}

void LoadFileMenu() {
  using namespace console;
  frame::ProgramState& s = frame::state();
  ShowCursor(false);
  SetColours(kWhite, kGrey);
  Clear();
  s.abort_flag = 0;
  frame::HeaderPanel();
  SetColours(kWhite, kCyan);
  frame::DrawBox(12, 34, 20, 45, kWhite, kCyan);
  if (s.file_count == 0) {
    NoFilesMessage();
    return;
  }
  s.entry_text.clear();
  s.abort_flag = 0;
  int highlighted = 0;
  DrawWindow(highlighted);
  for (;;) {
    KeyCode key;
    while (key.empty()) {
      SetKeyboardToggles(kCapsOnly);
      frame::ArmHelpKey(help::LoadMenuHelp);
      key = PollKey();
    }
    if (key == std::string(1, kEnter)) {
      s.entry_text = s.file_names[highlighted];
      LoadWordFile();
      return;
    }
    if (key == std::string(1, kEsc)) {
      s.abort_flag = 1;
      s.entry_text = s.file_names[highlighted];
      return;
    }
    if (key == ExtendedKey(kScanDown) && highlighted < s.file_count - 1) {
      DrawWindow(++highlighted);
    } else if (key == ExtendedKey(kScanUp) && highlighted > 0) {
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
  WaitKey();
}

}  // namespace files
