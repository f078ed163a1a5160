// The save-as-text dialog: name entry, the overwrite question, the file written
// through the disk layer, and the success page.
#include "play/text_save.h"

#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "console/screen.h"
#include "devices/disk.h"
#include "files/error_handler.h"
#include "files/listing.h"
#include "model/puzzle_text.h"
#include "model/state.h"
#include "model/word_file.h"
#include "play/puzzle_screen.h"
#include "widgets/widgets.h"

namespace play {
namespace {

using namespace console;

struct DialogText {
  int row;
  int col;
  int fg;
  int bg;
  std::string_view text;
};

constexpr DialogText kDialog[] = {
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
  for (const DialogText& t : kDialog) {
    SetColours(t.fg, t.bg);
    WriteAt(t.row, t.col, t.text);
  }
}

// Asks before a text file of the typed name is replaced: true for Y or y; ESC sets
// abort_flag, any other key asks for a new name.
bool OverwriteAnswered() {
  model::ProgramState& s = model::state();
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
  model::ProgramState& s = model::state();
  for (;;) {
    DrawDialog();
    widgets::EditField(kNameRow, kNameCol, s.entry_text, model::kNameWidth, s.abort_flag);
    if (s.abort_flag == 1) return;
    files::FindTextFile();
    if (s.text_file_exists == 0 || OverwriteAnswered() || s.abort_flag == 1) return;
  }
}

// The success page, then keys until SPACE.
void ReportSaved() {
  model::ProgramState& s = model::state();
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
  model::ProgramState& s = model::state();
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
