// The save-as-text dialog: name entry, the overwrite question, the file written
// through the disk layer, and the success page.
#include "play/text_save.h"

#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/screen_texts.h"
#include "devices/disk.h"
#include "files/error_handler.h"
#include "files/listing.h"
#include "files/state.h"
#include "model/puzzle_text.h"
#include "model/state.h"
#include "model/word_file.h"
#include "play/puzzle_screen.h"
#include "widgets/state.h"
#include "widgets/widgets.h"

namespace play {
namespace {

using namespace console;

constexpr ScreenText kDialog[] = {
    {2, 30, kYellow, kBlack, " SAVE PUZZLE AS TEXT "},
    {7, 16, kWhite, kBlue, "You have chosen to Save the Puzzle as a text file."},
    {9, 1, kWhite, kBlue, "                 The file will be given the extension of .TXT"},
    {11, 1, kYellow, kBlue, "                  Please enter the filename ?           .TXT"},
    {11, 48, kBlack, kBlack, "        "},
    {14, 34, kWhite, kRed, " ESC to ABORT "},
};

constexpr int kNameRow = 11;
constexpr int kNameCol = 48;

// Page 1 cleared in blue with the dialog's texts.
void DrawDialog() {
  SelectPage(1);
  SetColours(kBlue, kBlue);
  Clear();
  DrawTexts(kDialog);
}

// Asks before a text file of the typed name is replaced: true for Y or y; ESC sets
// abort_flag, any other key asks for a new name.
bool OverwriteAnswered() {
  widgets::DialogState& s = widgets::state();
  SetColours(kBlack, kBlue);
  WriteAt(23, 1, s.blank_line);
  SetColours(kRed, kGrey);
  WriteAt(17, 14, " THIS FILENAME ALREADY EXITS !!!   Overwrite  (Y/N) ?  ");
  s.answer = WaitKey();
  if (s.answer == std::string(1, terminal::kEsc)) s.abort_flag = 1;
  return s.answer == "Y" || s.answer == "y";
}

// Name entry and the overwrite question until a name is settled or the dialog is
// left; the answer is in abort_flag.
void ChooseName() {
  widgets::DialogState& d = widgets::state();
  files::FilesState& f = files::state();
  for (;;) {
    DrawDialog();
    widgets::EditField(kNameRow, kNameCol, d.entry_text, model::kNameWidth, d.abort_flag);
    if (d.abort_flag == 1) return;
    files::FindTextFile();
    if (f.text_file_exists == 0 || OverwriteAnswered() || d.abort_flag == 1) return;
  }
}

// The success page, then keys until SPACE.
void ReportSaved() {
  widgets::DialogState& s = widgets::state();
  s.entry_text += ".TXT";
  SetColours(kYellow, kBlack);
  WriteAt(14, 7, s.entry_text);
  SetColours(kWhite, kBlue);
  WriteAt(14, static_cast<int>(s.entry_text.size()) + 8,
          "has been saved sucessfully in your Quillorama directory.");
  WriteAt(16, 1, "     The file may be loaded by a word-processor or text editor for viewing");
  WriteAt(17, 1, "     or printing after you have quit the Quillorama program.        ");
  SetColours(kYellow, kBlue);
  WriteAt(20, 1, "                   Please press the <Space Bar> to continue ");
  for (;;) {
    std::string key = WaitKey(kAnyClick);
    if (key[0] == terminal::kSpace) return;
  }
}

}  // namespace

void SavePuzzleText() {
  widgets::DialogState& s = widgets::state();
  DisarmPuzzleTraps();
  // A save given up at an error returns to the play loop with nothing written.
  files::RunSave([&] {
    ChooseName();
    if (s.abort_flag == 1) return;
    devices::WriteFileAtomically(s.entry_text + ".TXT",
                                 model::WithLineEnds(model::TextFileLines()));
    ReportSaved();
  });
}

}  // namespace play
