// The size computation, the letter limit and the resize dialog (menu key 3).
#include "options/size_limits.h"

#include <algorithm>
#include <cmath>

#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/screen.h"
#include "frame/state.h"
#include "frame/widgets.h"

namespace options {
namespace {

constexpr int kLargestSide = 21;
constexpr int kRefusedHz = 600;

}  // namespace

void ComputeSizes() {
  frame::ProgramState& s = frame::state();
  if (s.selected_count == 0) {
    s.min_side = 0;
    s.grid_span = 0;
    return;
  }
  s.max_word_len = 0;
  s.selected_letters = 0;
  for (int i = 1; i <= s.selected_count; ++i) {
    int len = static_cast<int>(s.puzzle_words[i].size());
    s.max_word_len = std::max(s.max_word_len, len);
    s.selected_letters += len;
  }
  float average = static_cast<float>(s.selected_letters) / static_cast<float>(s.selected_count);
  s.average_len = average;
  int a = console::RoundEven(average) + 1;
  s.grid_span = console::RoundEven(std::sqrt(static_cast<float>(a * a + s.selected_letters))) - 1;
  s.grid_span = std::min(std::max(s.grid_span, s.max_word_len), kLargestSide - 1);
  int side = console::RoundEven(std::sqrt(static_cast<float>(s.selected_letters)));
  if (a >= 10) side += 2;
  if (a >= 8 && side * side < s.selected_letters + 10) side += 1;
  side = std::max({side, s.max_word_len, 3});
  s.min_side = std::min(side, kLargestSide);
}

void SetLetterLimit() {
  frame::ProgramState& s = frame::state();
  float avg = s.average_len;
  if (avg <= 7.6f) {
    s.letter_limit = 445;
  } else if (avg < 8.0f) {
    s.letter_limit = 420;
  } else if (avg < 9.0f) {
    s.letter_limit = 400;
  } else if (avg < 10.0f) {
    s.letter_limit = 375;
  } else {
    s.letter_limit = 363;
  }
}

int EntryNumber(std::string_view text) {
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
  frame::ProgramState& s = frame::state();
  for (;;) {
    SetColours(kWhite, kRed);
    WriteAt(22, item_col, item);
    SetColours(kWhite, kBlack);
    WriteAt(23, field_col, "  ");
    frame::EditField(23, field_col, s.entry_text, 2, s.abort_flag);
    if (s.abort_flag == 1) return -1;
    int value = EntryNumber(s.entry_text);
    if (value >= low && value <= high) return value;
    Tone(kRefusedHz, 1);
  }
}

void ResizeDialog() {
  using namespace console;
  frame::ProgramState& s = frame::state();
  SetColours(kBlack, kGrey);
  WriteAt(19, 1, s.blank_line);
  if (s.min_side == kLargestSide) {
    Tone(350, 1);
    WriteAt(19, 12, " Too too many words to resize puzzle, Please press any key ");
    WaitKey();
    return;
  }
  WriteAt(19, 7, "Enter a number between");
  WriteInteger(s.min_side);
  Write("and 21 to RESIZE the puzzle. <ESC> to ABORT");
  int value =
      AskNumber(32, "3 Adjust Size", 37, std::max(s.min_side, s.max_word_len), kLargestSide);
  if (value < 0) return;
  s.grid_span = value - 1;
  s.grid_side = value;
}

}  // namespace options
