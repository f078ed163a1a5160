// The status panel of the options screen. Word slot j (1..60) lies at row
// 6 + (j - 1) / 5, column 7 + 14 * ((j - 1) % 5); a slot is 12 cells of black.
#include "options/status_panel.h"

#include <string>

#include "console/numbers.h"
#include "console/screen.h"
#include "console/screen_texts.h"
#include "model/letter_table.h"
#include "model/selection.h"
#include "model/sizes.h"
#include "model/state.h"
#include "widgets/widgets.h"

namespace options {
namespace {

constexpr int kSlotWidth = 12;

constexpr console::ScreenText kHeadings[] = {
    {2, 10, console::kYellow, console::kBlue, "QUILLORAMA PUZZLE :- "},
    {2, 43, console::kYellow, console::kBlue, " TOTAL No. OF WORDS :- "},
    {4, 13, console::kYellow, console::kBlue, " Words Selected :- "},
    {4, 39, console::kYellow, console::kBlue, " Characters Selected :- "},
};

// Writes n in the number format in white on blue and blanks, in the panel's grey,
// what is left of width cells, so a shorter value never shows digits of a longer one.
void WriteValue(int row, int col, int n, int width) {
  using namespace console;
  std::string text = NumberText(n);
  SetColours(kWhite, kBlue);
  WriteAt(row, col, text);
  if (static_cast<int>(text.size()) < width) {
    SetColours(kBlack, kGrey);
    Write(std::string(width - text.size(), ' '));
  }
}

// Whether word is among puzzle_words 1..selected_count.
bool IsSelected(const std::string& word) {
  model::ProgramState& s = model::state();
  for (int i = 1; i <= s.selected_count; ++i) {
    if (s.puzzle_words[i] == word) return true;
  }
  return false;
}

// The 60 slots: every word light cyan, or, while a selection is active, grey with
// the selected words light cyan over it.
void DrawWordSlots() {
  using namespace console;
  model::ProgramState& s = model::state();
  const std::string blank(kSlotWidth, ' ');
  for (int j = 1; j <= model::kMaxWords; ++j) {
    int row = 6 + (j - 1) / 5;
    int col = 7 + 14 * ((j - 1) % 5);
    const std::string& word = j <= s.word_count ? s.word_list[j] : std::string();
    SetColours(kBlack, kBlack);
    WriteAt(row, col, blank);
    if (s.selection_active == 1) {
      SetColours(kGrey, kBlack);
      WriteLettersAt(row, col, model::CodeText(word));
      if (!IsSelected(word)) continue;
    }
    SetColours(kLightCyan, kBlack);
    WriteLettersAt(row, col, model::CodeText(word));
  }
}

}  // namespace

void RefreshPanel() {
  using namespace console;
  model::ProgramState& s = model::state();
  model::SetLetterLimit();
  bool full = s.word_count == model::kMaxWords || s.word_letters >= s.letter_limit ||
              s.selected_letters >= s.letter_limit;
  for (const ScreenText& item : kPanelItems) {
    SetColours(full ? kGrey : item.fg, item.bg);
    WriteAt(item.row, item.col, item.text);
  }
  WriteValue(2, 67, s.word_count, 4);
  WriteValue(4, 33, s.selected_count, 4);
  WriteValue(4, 64, s.selected_letters, 5);
  model::SortWords(s.word_list, s.word_count);
  model::SortWords(s.puzzle_words, s.selected_count);
  DrawWordSlots();
}

void DrawFullPanel() {
  using namespace console;
  model::ProgramState& s = model::state();
  SetColours(kBlack, kGrey);
  Clear();
  RefreshPanel();
  DrawTexts(kHeadings);
  SetColours(kWhite, kBlue);
  WriteAt(2, 32, s.file_name);
}

}  // namespace options
