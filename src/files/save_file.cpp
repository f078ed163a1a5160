// The save dialog over the options screen's lower rows, and the question asked when
// a changed list is left.
#include "files/save_file.h"

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "devices/disk.h"
#include "files/error_handler.h"
#include "files/listing.h"
#include "files/state.h"
#include "files/word_file.h"
#include "model/letter_table.h"
#include "model/state.h"
#include "model/word_file.h"
#include "terminal/text.h"
#include "widgets/state.h"
#include "widgets/widgets.h"

namespace files {
namespace {

constexpr int kBlinkingWhite = 31;
constexpr int kNameRow = 23;
constexpr int kNameCol = 48;

// The question before a save over the file whose load skipped items: what the file
// holds that the list does not, for the bottom row; "" for any other file.
std::string LossQuestion(const std::string& name) {
  const FilesState& f = state();
  if (f.skipped.empty() || terminal::TrimRight(name) != terminal::TrimRight(f.skipped_file)) {
    return "";
  }
  std::string question = " Overwrite and lose " + std::to_string(f.skipped.size()) +
                         (f.skipped.size() == 1 ? " skipped item:" : " skipped items:");
  for (size_t i = 0; i < f.skipped.size() && i < 3; ++i) {
    question += (i == 0 ? " " : ", ") + f.skipped[i];
  }
  if (f.skipped.size() > 3) question += ", ...";
  std::string codes = model::ScreenText(question + " (Y/N)? ");
  if (codes.size() > static_cast<size_t>(terminal::kCols)) {
    codes = codes.substr(0, terminal::kCols - 10) + "... (Y/N)?";
  }
  return codes;
}

// Asks before an existing word file is replaced, naming the skipped items a save over
// their file would lose; true for Y or y.
bool OverwriteAnswered(const std::string& name) {
  using namespace console;
  widgets::DialogState& s = widgets::state();
  SetColours(kGrey, kGrey);
  WriteAt(kNameRow, 1, s.blank_line);
  SetColours(kWhite, kRed);
  const std::string loss = LossQuestion(name);
  if (loss.empty()) {
    WriteAt(kNameRow, 14, " THIS FILE NAME ALREADY EXITS !!!!    Overwrite (Y/N). ");
  } else {
    WriteLettersAt(kNameRow, (terminal::kCols - static_cast<int>(loss.size())) / 2 + 1, loss);
  }
  for (;;) {
    std::string key = WaitKey();
    if (key == "Y" || key == "y") return true;
    if (key == "N" || key == "n" || key == std::string(1, terminal::kEsc)) return false;
  }
}

// Lists the word files, asks before an existing one is replaced and writes the list
// under the name typed.
void StoreList() {
  model::ProgramState& s = model::state();
  FilesState& f = state();
  widgets::DialogState& d = widgets::state();
  f.sought_name = d.entry_text;
  ListWordFiles();
  if (f.name_listed == 1 && !OverwriteAnswered(d.entry_text)) return;
  devices::WriteFileAtomically(model::WordFilePath(d.entry_text),
                               model::WordFileBytes(s.word_list, s.word_count));
  s.file_name = d.entry_text;
  s.list_changed = 0;
  f.file_saved = 1;
  if (terminal::TrimRight(d.entry_text) == terminal::TrimRight(f.skipped_file)) f.skipped.clear();
  ListWordFiles();
}

// Throws the unsaved list away; the file on disk stays as it was.
void DropList() {
  model::EmptyWordLists();
  model::state().file_name.clear();
}

}  // namespace

void SaveFileDialog() {
  using namespace console;
  FilesState& f = state();
  widgets::DialogState& d = widgets::state();
  f.file_saved = 0;
  SetColours(kGrey, kGrey);
  WriteAt(20, 1, d.blank_line);
  WriteAt(21, 1, d.blank_line);
  SetColours(kBlinkingWhite, kWhite);
  WriteAt(21, 35, "SAVE FILE ?");
  SetColours(kGrey, kGrey);
  WriteAt(22, 1, d.blank_line);
  SetColours(kBlack, kGrey);
  WriteAt(kNameRow, 1, d.blank_line);
  WriteAt(kNameRow, 20, " Please enter the filename. ");
  do {
    SetColours(kYellow, kBlack);
    WriteAt(kNameRow, kNameCol, std::string(model::kNameWidth, ' '));
    widgets::EditField(kNameRow, kNameCol, d.entry_text, model::kNameWidth, d.abort_flag);
  } while (d.entry_status == 2);
  if (d.abort_flag == 1) return;
  // A save given up at an error returns as after ESC in the name field.
  RunSave(StoreList);
}

void SaveChangesPrompt() {
  using namespace console;
  FilesState& f = state();
  widgets::DialogState& d = widgets::state();
  Tone(450, 1);
  f.file_saved = 0;
  for (;;) {
    widgets::DrawBox(20, 12, 22, 68, kYellow, kBlack);
    WriteAt(21, 18, "Current file has changed ! - Save now (Y/N)");
    widgets::AskYesNo();
    if (d.answer == "N") {
      DropList();
      return;
    }
    SaveFileDialog();
    if (f.file_saved == 1) return;
  }
}

}  // namespace files
