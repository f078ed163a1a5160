// Word entry and deletion. Both work on the message row 19 and the entry row 23 and
// keep puzzle_words mirroring word_list while no random selection is active.
#include "options/word_entry.h"

#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "model/language.h"
#include "model/letter_table.h"
#include "model/list_language.h"
#include "model/sizes.h"
#include "model/state.h"
#include "options/state.h"
#include "widgets/state.h"
#include "widgets/widgets.h"

namespace options {
namespace {

constexpr int kMinLetters = 3;
constexpr int kWordField = 12;
constexpr int kAddCol = 3;
constexpr int kDeleteCol = 17;
const std::string kFieldBlanks(kWordField, ' ');

// Blanks the entry place at (23, col) in fg on bg.
void ClearEntry(int col, int fg, int bg) {
  console::SetColours(fg, bg);
  console::WriteAt(23, col, kFieldBlanks);
}

// A refusal that waits for a key: a tone and a message on the message row.
void RefuseAdd(const char* text) {
  using namespace console;
  Tone(350, 1);
  SetColours(kBlack, kGrey);
  WriteAt(19, 10, text);
  WaitKey(kAnyClick);
}

// A refusal of a typed word: a tone and a blinking blue message in the entry place
// for one second.
void RejectEntry(int hz, int col, int bg, const char* text) {
  using namespace console;
  Tone(hz, 1);
  SetColours(kBlue + 16, bg);
  WriteAt(23, col, text);
  Sleep(1);
}

// Index of word among entries 1..count of list, 0 when it is not there.
int Find(const model::TextList& list, int count, const std::string& word) {
  for (int i = 1; i <= count; ++i) {
    if (list[i] == word) return i;
  }
  return 0;
}

// Removes entry i of a list of count entries: the last entry moves into place i and
// the last place is emptied.
void RemoveEntry(model::TextList& list, int& count, int i) {
  list[i] = list[count];
  list[count].clear();
  --count;
}

}  // namespace

void AddWord() {
  using namespace console;
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();
  OptionsState& o = state();
  for (;;) {
    SetColours(kBlack, kGrey);
    WriteAt(19, 1, d.blank_line);
    WriteAt(19, 3, "                Type the word you wish to ADD. <ESC> to ABORT            ");
    if (s.word_count == model::kMaxWords) {
      RefuseAdd(" I am sorry but 60 words is the maximum, Please press any key ");
      return;
    }
    if (s.letter_limit <= s.selected_letters || s.letter_limit <= s.word_letters) {
      RefuseAdd(" I am sorry but the puzzle is at maximum, Please press any key ");
      return;
    }
    ClearEntry(kAddCol, kWhite, kBlack);
    widgets::EditField(23, kAddCol, d.entry_text, kWordField, d.abort_flag);
    if (d.abort_flag == 1) {
      ClearEntry(kAddCol, kBlack, kGrey);
      return;
    }
    const model::PuzzleWord typed = model::TypedWord(d.entry_text);
    const std::string word = typed.text;
    bool rejected = false;
    if (typed.fault == model::WordFault::kTooShort ||
        (typed.fault == model::WordFault::kNone && model::LetterCount(word) < kMinLetters)) {
      RejectEntry(350, kAddCol, kGrey, " Min 3 chars ");
      rejected = true;
    } else if (typed.fault != model::WordFault::kNone) {
      RejectEntry(350, kAddCol, kGrey, " Not a word  ");
      rejected = true;
    }
    if (Find(s.word_list, s.word_count, word) != 0) {
      RejectEntry(300, kAddCol, kGrey, " Duplicate  ");
      rejected = true;
    }
    ClearEntry(kAddCol, kBlack, kGrey);
    if (rejected) continue;

    int len = model::LetterCount(word);
    s.list_changed = 1;
    o.panel_refresh = 1;
    ++s.word_count;
    if (s.selection_active == 0) {
      ++s.selected_count;
      s.puzzle_words[s.selected_count] = word;
      s.selected_letters += len;
    }
    s.word_list[s.word_count] = word;
    s.word_letters += len;
    model::ComputeSizes();
    ClearEntry(kAddCol, kBlack, kGrey);
    return;
  }
}

void DeleteWord() {
  using namespace console;
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();
  OptionsState& o = state();
  for (;;) {
    SetColours(kBlack, kGrey);
    WriteAt(19, 3, "              Type the word you wish to DELETE. <ESC> to ABORT           ");
    ClearEntry(kDeleteCol, kWhite, kBlack);
    SetColours(kWhite, kRed);
    WriteAt(22, kDeleteCol, "Delete Word ");
    SetColours(kBlack, kGrey);
    WriteAt(22, 29, "  ");
    widgets::EditField(23, kDeleteCol, d.entry_text, kWordField, d.abort_flag);
    if (d.abort_flag == 1) break;
    const std::string word = model::TypedWord(d.entry_text).text;
    int i = Find(s.word_list, s.word_count, word);
    if (i == 0) {
      // Shown as blinking blue on grey: only the low bits of the background count.
      RejectEntry(300, kDeleteCol, kWhite, " NOT found! ");
      continue;
    }
    // The word leaves puzzle_words too, wherever it stands there; without an active
    // selection that is the same place as in word_list, so both lists stay mirrored.
    int len = model::LetterCount(word);
    s.word_letters -= len;
    RemoveEntry(s.word_list, s.word_count, i);
    int j = Find(s.puzzle_words, s.selected_count, word);
    if (j != 0) {
      RemoveEntry(s.puzzle_words, s.selected_count, j);
      s.selected_letters -= len;
    }
    s.list_changed = 1;
    o.panel_refresh = 1;
    model::ComputeSizes();
    break;
  }
  ClearEntry(kDeleteCol, kBlack, kGrey);
}

}  // namespace options
