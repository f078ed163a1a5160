// The print prompt and the copies it prints, line by line through the printer, each
// line on its own under the error handler.
#include "play/printing.h"

#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "console/screen.h"
#include "devices/devices.h"
#include "devices/errors.h"
#include "model/puzzle_text.h"
#include "model/state.h"
#include "play/puzzle_screen.h"
#include "terminal/text.h"
#include "widgets/state.h"

namespace play {
namespace {

using namespace console;

// Row 23 asks for the printer and for ENTER or ESC.
void ShowPrintPrompt() {
  SetColours(kBlack, kBlack);
  WriteAt(23, 1, widgets::state().blank_line);
  SetColours(kYellow, kBlue);
  WriteAt(23, 3, " MAKE SURE YOUR PRINTER IS READY ");
  SetColours(kWhite, kBlue);
  WriteAt(23, 38, " PRESS <RETURN> TO PRINT - ESC. TO ABORT ");
}

// ESC or ENTER; every other key is ignored.
char PromptAnswer() {
  for (;;) {
    KeyCode key = PollKey();
    if (key.size() == 1 && (key[0] == terminal::kEsc || key[0] == terminal::kEnter)) return key[0];
  }
}

// One copy of the printout. The lines that went in before an abandon are still
// submitted, as a printer would have printed them.
void PrintCopy() {
  devices::BeginPrintout(model::JobTitle(), model::TextFormat());
  try {
    for (const std::string& line : model::PrintedLines()) devices::PrintLine(line);
  } catch (const devices::Abandoned&) {
    devices::EndPrintout();
    throw;
  }
  devices::EndPrintout();
}

}  // namespace

void PrintPuzzle() {
  DisarmPuzzleTraps();
  ShowCursor(false);
  try {
    for (;;) {
      ShowPrintPrompt();
      if (PromptAnswer() == terminal::kEsc) break;
      PrintCopy();
    }
  } catch (const devices::Abandoned&) {
    // ESC at the switched-off printer message: the print ends here.
  }
  DrawKeyLegend();
}

}  // namespace play
