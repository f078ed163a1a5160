// The start-up order: the error handler first, so that the disk check and every
// later step are covered; the title between the check and the start values.
#include "frame/startup.h"

#include "console/disk.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "files/listing.h"
#include "frame/state.h"
#include "frame/title.h"
#include "help/introduction.h"

namespace frame {
namespace {

constexpr const char* kCredit = "Quillorama 2026";
constexpr const char* kPressPrompt =
    " Press <SPACEBAR> for introduction or any other key to CONTINUE";

// The start values, keeping what start-up has learnt before them: the toggles found
// at start and whether SPACE ended the title.
void SetStartValuesAfterTitle() {
  ProgramState& s = state();
  int saved_flags = s.saved_keyboard_flags;
  int intro = s.intro_requested;
  SetStartValues();
  s.saved_keyboard_flags = saved_flags;
  s.intro_requested = intro;
}

}  // namespace

void StartUp(console::ErrorHook handler) {
  using namespace console;
  ProgramState& s = state();
  SetErrorHandler(handler);
  SelectPage(0);
  ShowCursor(false);
  s.saved_keyboard_flags = KeyboardToggles();
  try {
    CheckWritable();
  } catch (const SaveAbandoned&) {
    throw DirectoryNotWritable();
  }
  SetColours(kGrey, kBlack);
  WriteAt(10, 35, kCredit);
  SetColours(kLightCyan, kBlack);
  WriteAt(20, 10, kPressPrompt);
  BannerCells cells = BuildBannerCells();
  RunTitle(cells);
  SetColours(kGrey, kBlack);
  Clear();
  WriteAt(12, 28, "Please wait loading");
  SetStartValuesAfterTitle();
  files::ListWordFiles();
  if (s.intro_requested == 1) help::IntroductionPages();
  SelectPage(0);
}

}  // namespace frame
