// The save dialog over the options screen's lower rows, and the question asked when
// a changed list is left.
#include "files/save_file.h"

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "devices/disk.h"
#include "files/error_handler.h"
#include "files/listing.h"
#include "model/state.h"
#include "model/word_file.h"
#include "widgets/widgets.h"

namespace files {
namespace {

constexpr int kBlinkingWhite = 31;
constexpr int kNameRow = 23;
constexpr int kNameCol = 48;

// Asks before an existing word file is replaced; true for Y or y.
bool OverwriteAnswered() {
  using namespace console;
  model::ProgramState& s = model::state();
  SetColours(kGrey, kGrey);
  WriteAt(kNameRow, 1, s.blank_line);
  SetColours(kWhite, kRed);
  WriteAt(kNameRow, 14, " THIS FILE NAME ALREADY EXITS !!!!    Overwrite (Y/N). ");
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
  s.sought_name = s.entry_text;
  ListWordFiles();
  if (s.name_listed == 1 && !OverwriteAnswered()) return;
  devices::WriteFileAtomically(model::WordFilePath(s.entry_text),
                               model::WordFileBytes(s.word_list, s.word_count));
  s.file_name = s.entry_text;
  s.list_changed = 0;
  s.file_saved = 1;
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
  model::ProgramState& s = model::state();
  s.file_saved = 0;
  SetColours(kGrey, kGrey);
  WriteAt(20, 1, s.blank_line);
  WriteAt(21, 1, s.blank_line);
  SetColours(kBlinkingWhite, kWhite);
  WriteAt(21, 35, "SAVE FILE ?");
  SetColours(kGrey, kGrey);
  WriteAt(22, 1, s.blank_line);
  SetColours(kBlack, kGrey);
  WriteAt(kNameRow, 1, s.blank_line);
  WriteAt(kNameRow, 20, " Please enter the filename. ");
  do {
    SetColours(kYellow, kBlack);
    WriteAt(kNameRow, kNameCol, std::string(model::kNameWidth, ' '));
    widgets::EditField(kNameRow, kNameCol, s.entry_text, model::kNameWidth, s.abort_flag);
  } while (s.entry_status == 2);
  if (s.abort_flag == 1) return;
  // A save given up at an error returns as after ESC in the name field.
  RunSave(StoreList);
}

void SaveChangesPrompt() {
  using namespace console;
  model::ProgramState& s = model::state();
  Tone(450, 1);
  s.file_saved = 0;
  for (;;) {
    widgets::DrawBox(20, 12, 22, 68, kYellow, kBlack);
    WriteAt(21, 18, "Current file has changed ! - Save now (Y/N)");
    widgets::AskYesNo();
    if (s.answer == "N") {
      DropList();
      return;
    }
    SaveFileDialog();
    if (s.file_saved == 1) return;
  }
}

}  // namespace files
