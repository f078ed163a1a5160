// The reading of number entries and the resize dialog (menu key 3).
#include "options/size_limits.h"

#include <algorithm>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/screen.h"
#include "model/sizes.h"
#include "model/state.h"
#include "widgets/state.h"
#include "widgets/widgets.h"

namespace options {
namespace {

constexpr int kRefusedHz = 600;

}  // namespace

int EntryNumber(std::string_view text) {
  // At most two digits get through, so value stays within 0..99 and cannot overflow.
  if (text.empty() || text.size() > 2) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

int AskNumber(int item_col, std::string_view item, int field_col, int low, int high) {
  using namespace console;
  widgets::DialogState& s = widgets::state();
  for (;;) {
    SetColours(kWhite, kRed);
    WriteAt(22, item_col, item);
    SetColours(kWhite, kBlack);
    WriteAt(23, field_col, "  ");
    widgets::EditField(23, field_col, s.entry_text, 2, s.abort_flag);
    if (s.abort_flag == 1) return -1;
    int value = EntryNumber(s.entry_text);
    if (value >= low && value <= high) return value;
    Tone(kRefusedHz, 1);
  }
}

void ResizeDialog() {
  using namespace console;
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();
  SetColours(kBlack, kGrey);
  WriteAt(19, 1, d.blank_line);
  if (s.min_side == model::kLargestSide) {
    Tone(350, 1);
    WriteAt(19, 12, " Too too many words to resize puzzle, Please press any key ");
    WaitKey(kAnyClick);
    return;
  }
  WriteAt(19, 7, "Enter a number between");
  WriteInteger(s.min_side);
  Write("and 21 to RESIZE the puzzle. <ESC> to ABORT");
  int value =
      AskNumber(32, "3 Adjust Size", 37, std::max(s.min_side, s.max_word_len), model::kLargestSide);
  if (value < 0) return;
  s.grid_span = value - 1;
  s.grid_side = value;
}

}  // namespace options
