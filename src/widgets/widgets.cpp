// DrawBox and DrawBoxes, EditField, HeaderPanel, the Y/N question and the F1 arming
// of a key loop.
#include "widgets/widgets.h"

#include <string>
#include <vector>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/screen_texts.h"
#include "console/version.h"
#include "model/letter_table.h"
#include "model/state.h"
#include "model/unicode_text.h"
#include "terminal/letter_glyphs.h"
#include "terminal/text.h"
#include "widgets/state.h"

namespace widgets {
namespace {

constexpr char kFullBlock = static_cast<char>(219);

// The lines inside the title strip's QUIT and HELP boxes.
constexpr console::ScreenText kHeaderTexts[] = {
    {3, 3, console::kWhite, console::kRed, "< ESC. >"},
    {4, 5, console::kWhite, console::kRed, "QUIT"},
    {3, 71, console::kWhite, console::kRed, "< F1 >"},
    {4, 72, console::kWhite, console::kRed, "HELP"},
};

// Whether the entry field of max_len takes the upper-cased character c.
bool Accepted(char c, int max_len) {
  if (max_len > 10) return c >= 'A' && c <= 'Z';
  if (max_len == 8) return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  if (max_len == 2) return c >= 47 && c <= 58;
  return false;
}

// The text of a word field with one more typed character beyond ASCII, or "" when
// the character cannot go in: it is no letter, and no mark that joins the letter
// before it, or the field holds max_len letters already.
std::string WithCharacter(const std::string& text, const std::string& key, int max_len) {
  const std::string joined = model::Nfc(text + key);
  const size_t before = model::Graphemes(text).size();
  const std::vector<std::string> after = model::Graphemes(joined);
  const bool joins = before > 0 && after.size() == before;
  const bool letter = model::IsOneLetter(model::Nfc(key)) && model::Columns(key) == 1;
  if (joins ? !model::IsOneLetter(after.back()) : !letter || static_cast<int>(before) >= max_len) {
    return "";
  }
  return joined;
}

// Draws a word field's text from col: its letters in upper case, then a blank.
void DrawWordField(int row, int col, const std::string& text) {
  const model::ProgramState& s = model::state();
  console::WriteLettersAt(row, col,
                          model::ScreenText(model::Upper(text, s.letter_case.rules)) + " ");
  console::Locate(row, col + model::LetterCount(text));
}

}  // namespace

void DrawBox(int top, int left, int bottom, int right, int fg, int bg) {
  using namespace console;
  int width = right - left;
  std::string spaces(width, ' ');
  for (int r = top; r <= bottom; ++r) {
    SetColours(fg, bg);
    WriteAt(r, left, spaces);
    SetColours(kDarkGrey, kLightBlue);
    WriteAt(r + 1, right + 1, std::string(2, kFullBlock));
  }
  WriteAt(bottom + 1, left + 2, std::string(width, kFullBlock));
  SetColours(fg, bg);
  std::string rule(width, static_cast<char>(205));
  WriteAt(top, left, std::string(1, static_cast<char>(201)));
  WriteAt(top, left + 1, rule);
  WriteAt(top, right, std::string(1, static_cast<char>(187)));
  for (int r = top + 1; r <= bottom - 1; ++r) {
    WriteAt(r, left, std::string(1, static_cast<char>(186)));
    WriteAt(r, right, std::string(1, static_cast<char>(186)));
  }
  WriteAt(bottom, left, std::string(1, static_cast<char>(200)));
  WriteAt(bottom, left + 1, rule);
  WriteAt(bottom, right, std::string(1, static_cast<char>(188)));
}

void DrawBoxes(std::span<const Box> boxes) {
  for (const Box& b : boxes) DrawBox(b.top, b.left, b.bottom, b.right, b.fg, b.bg);
}

void EditField(int row, int col, std::string& text, int max_len, int& aborted) {
  using namespace console;
  DialogState& s = state();
  text.clear();
  aborted = 0;
  s.entry_status = 0;
  SetColours(kWhite, kBlack);
  Locate(row, col);
  SetCursorShape(1, 7);
  ShowCursor(true);
  KeyCode key;
  do {
    SetKeyboardToggles(kCapsOnly);
    key = PollKey();
    if (key.size() == 1) {
      key[0] = terminal::UpperChar(key[0]);
    }
    if (key == std::string(1, terminal::kEsc)) {
      aborted = 1;
      break;
    }
    const bool word_field = max_len > 10;
    if (key == std::string(1, terminal::kBackspace) && !text.empty()) {
      if (word_field && !model::IsAscii(text)) {
        std::vector<std::string> letters = model::Graphemes(text);
        letters.pop_back();
        text.clear();
        for (const std::string& letter : letters) text += letter;
        DrawWordField(row, col, text);
        continue;
      }
      text.pop_back();
      WriteAt(row, col, text + " ");
      WriteAt(row, col, text);
    }
    // A word field takes letters beyond ASCII, and marks that join the letter before.
    if (word_field && IsCharacterKey(key) && terminal::LocaleIsUtf8()) {
      if (std::string joined = WithCharacter(text, key, max_len); !joined.empty()) {
        text = joined;
        DrawWordField(row, col, text);
      }
      continue;
    }
    if (model::LetterCount(text) < max_len && key.size() == 1 && Accepted(key[0], max_len)) {
      text += key;
      if (model::IsAscii(text)) {
        Locate(row, col);
        Write(text);
      } else {
        DrawWordField(row, col, text);
      }
    }
  } while (key != std::string(1, terminal::kEnter));
  if (text.empty()) {
    if (aborted == 0) s.entry_status = 2;
    aborted = 1;
  }
  ShowCursor(false);
}

void HeaderPanel() {
  using namespace console;
  DrawBox(3, 26, 7, 56, kBlack, kGrey);
  WriteAt(4, 30, "QUILLORAMA Revision " + std::string(kVersion));
  DrawBoxes(kHeaderKeyBoxes);
  DrawTexts(kHeaderTexts);
}

void AskYesNo() {
  DialogState& s = state();
  s.answer.clear();
  while (s.answer != "Y" && s.answer != "N") {
    s.answer = console::WaitKey();
    s.answer[0] = terminal::UpperChar(s.answer[0]);
  }
}

void ArmHelpKey(console::Handler help) {
  console::SetKeyTrap(terminal::kScanF1, help);
  console::SelectPage(0);
  console::KeyTrapOn(terminal::kScanF1);
}

void DisarmHelpKey() { console::KeyTrapOff(terminal::kScanF1); }

}  // namespace widgets
