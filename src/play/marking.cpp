// The selection: cells join it one by one along a straight line of neighbours, up
// to twelve; ENTER reads the letters forwards, then backwards, against the list.
#include "play/marking.h"

#include <algorithm>
#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "model/state.h"
#include "play/puzzle_screen.h"
#include "play/state.h"

namespace play {
namespace {

using namespace console;

constexpr int kMaxSelection = 12;

// The letter of the grid cell at a screen position; 0 off the grid and on a hole.
char GridLetter(int row, int col) {
  const model::ProgramState& s = model::state();
  const int r = row - s.grid_top;
  const int c = (col + 1) / 2 - s.grid_left;
  if (r < 0 || r >= s.grid.height() || c < 0 || c >= s.grid.width()) return 0;
  return static_cast<char>(s.grid.at(r, c));
}

// Counts entry i as found.
void RecordMatch(int i) {
  PlayState& s = state();
  s.matched_word = s.words_to_find[i];
  CrossOffWord(s.matched_word);
  s.word_matched = 1;
}

// The first entry 1..selected_count equal to letters, 0 when none is.
int FindEntry(const std::string& letters) {
  model::ProgramState& s = model::state();
  PlayState& p = state();
  if (letters.empty()) return 0;
  for (int i = 1; i <= s.selected_count; ++i) {
    if (p.words_to_find[i] == letters) return i;
  }
  return 0;
}

}  // namespace

bool StillToFind(const std::string& word) {
  const model::TextList& left = state().words_to_find;
  return std::find(left.begin() + 1, left.end(), word) != left.end();
}

void CrossOffWord(const std::string& word) {
  PlayState& s = state();
  ++s.words_found;
  DrawSummaryLine();
  ShowCursor(false);
  for (int k = 1; k <= ListSlotCount(); ++k) {
    if (s.words_to_find[k] != word) continue;
    ListSlot slot = ListSlotOf(k);
    SetColours(kGrey, kBlack);
    WriteLettersAt(slot.row, slot.col, s.words_to_find[k]);
    s.words_to_find[k].clear();
    break;
  }
}

void ExtendSelection() {
  PlayState& s = state();
  if (s.sel_count == kMaxSelection) return;
  if (s.sel_count == 0) {
    s.sel_first_row = s.cursor_row;
    s.sel_first_col = s.cursor_col;
  }
  if (s.cursor_row == s.sel_last_row && s.cursor_col == s.sel_last_col) {
    Tone(300, 1);
    return;
  }
  if (s.sel_count == 1) {
    s.sel_step_row = s.cursor_row - s.sel_first_row;
    s.sel_step_col = s.cursor_col - s.sel_first_col;
  }
  if (s.sel_step_row > 1 || (s.sel_count == 1 && s.sel_step_row < -1) || s.sel_step_col > 2 ||
      (s.sel_count == 1 && s.sel_step_col < -2)) {
    Tone(250, 1);
    return;
  }
  if (s.sel_count > 1) {
    int row = s.sel_rows[s.sel_count] + s.sel_step_row;
    int col = s.sel_cols[s.sel_count] + s.sel_step_col;
    if (row != s.cursor_row || col != s.cursor_col) {
      Tone(350, 1);
      return;
    }
  }
  // A hole is no letter: the step onto it ends as one off the line does.
  char letter = GridLetter(s.cursor_row, s.cursor_col);
  if (letter == static_cast<char>(model::kNoCell)) {
    Tone(350, 1);
    return;
  }
  int k = ++s.sel_count;
  s.sel_attrs[k] = ReadAttribute(s.cursor_row, s.cursor_col);
  SetColours(kWhite, kBlack);
  WriteLettersAt(s.cursor_row, s.cursor_col, std::string(1, letter));
  s.sel_letters += letter;
  s.sel_reversed.insert(s.sel_reversed.begin(), letter);
  s.sel_last_row = s.sel_rows[k] = s.cursor_row;
  s.sel_last_col = s.sel_cols[k] = s.cursor_col;
}

void EvaluateSelection() {
  PlayState& s = state();
  s.sel_last_row = s.sel_last_col = 0;
  s.sel_step_row = s.sel_step_col = 0;
  s.word_matched = 0;
  int i = FindEntry(s.sel_letters);
  if (i == 0) i = FindEntry(s.sel_reversed);
  if (i != 0) RecordMatch(i);
  RestoreSelectionCells();
  s.sel_letters.clear();
  s.sel_reversed.clear();
  s.sel_count = 0;
}

void RestoreSelectionCells() {
  PlayState& s = state();
  if (s.word_matched) {
    Tone(850, 2);
    Tone(80, 2);
    Tone(460, 2);
  } else {
    Tone(90, 3);
    Tone(40, 1);
  }
  int colour = s.word_matched ? s.found_fg : s.plain_fg;
  for (int k = 1; k <= s.sel_count; ++k) {
    if (s.sel_attrs[k] == colour) {
      SetColours(colour, kBlack);
    } else {
      SetColours(kBlack, kGrey);
    }
    WriteLettersAt(s.sel_rows[k], s.sel_cols[k], s.sel_letters.substr(k - 1, 1));
  }
  Locate(s.cursor_row, s.cursor_col);
  ShowCursor(true);
}

}  // namespace play
