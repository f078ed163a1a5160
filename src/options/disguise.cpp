// The disguise dialog: Y hides the grid behind digits while a puzzle is built, N or
// ESC shows it; the status panel's label follows.
#include "options/disguise.h"

#include "console/keyboard.h"
#include "console/screen.h"
#include "model/state.h"
#include "terminal/text.h"

namespace options {

void DisguiseDialog() {
  using namespace console;
  model::ProgramState& s = model::state();
  SetColours(kBlack, kGrey);
  WriteAt(19, 3, "Enter Y to disguise or N to display the words whilst calculating. <ESC> ABORT");
  SetColours(kWhite, kRed);
  WriteAt(22, 47, "Enter  Y/N");
  char key = 0;
  while (key != 'Y' && key != 'N' && key != terminal::kEsc) {
    key = terminal::UpperChar(WaitKey()[0]);
  }
  s.disguise_on = key == 'Y' ? 1 : 0;
  s.disguise_label = key == 'Y' ? "  ON " : " OFF ";
  SetColours(kWhite, kRed);
  WriteAt(23, 50, s.disguise_label);
}

}  // namespace options
