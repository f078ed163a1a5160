// The error handler: the printer messages, the write-protected disk loop and the
// message of a save that failed for any other reason.
#include "files/error_handler.h"

#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "frame/state.h"

namespace files {
namespace {

using namespace console;

constexpr int kBlinkingGrey = 23;
constexpr int kMessageRow = 23;

bool& save_running() {
  static bool running = false;
  return running;
}

bool IsEsc(const std::string& key) { return key == std::string(1, kEsc); }

// The switched-off printer: ESC abandons the print, any other key goes on.
Recovery PrinterOff() {
  Beep();
  ShowCursor(false);
  SetColours(kBlack, kBlack);
  WriteAt(kMessageRow, 1, frame::state().blank_line);
  SetColours(kBlinkingGrey, kBlack);
  WriteAt(kMessageRow, 5,
          "    Please check that your printer is turned ON.   Press <ESC> to quit.  ");
  return IsEsc(WaitKey(kAnyClick)) ? Recovery::kAbandonPrint : Recovery::kGoOn;
}

// The printer out of paper: whatever the key, printing goes on.
Recovery OutOfPaper() {
  Beep();
  ShowCursor(false);
  SetColours(kBlinkingGrey, kBlack);
  WriteAt(kMessageRow, 3,
          "  Please check your printer is NOT out of paper. Press any key to continue.");
  WaitKey(kAnyClick);
  return Recovery::kGoOn;
}

// The write-protected disk: the page is cleared, and after a key cleared again in
// black; ESC gives the save up, any other key tries the step again.
Recovery WriteProtected() {
  Beep();
  Clear();
  SetColours(kBlinkingGrey, kBlack);
  WriteAt(kMessageRow, 4,
          "Disk write protected. Please correct and then Press any key to continue.");
  bool esc = IsEsc(WaitKey(kAnyClick));
  Clear();
  return esc ? Recovery::kAbandonSave : Recovery::kRetry;
}

// Any other error during a save: told on row 23, then the save is given up.
Recovery SaveFailed(int number) {
  Beep();
  SetColours(kBlack, kBlack);
  WriteAt(kMessageRow, 1, frame::state().blank_line);
  SetColours(kBlinkingGrey, kBlack);
  WriteAt(kMessageRow, 2,
          "Error " + std::to_string(number) + ": " + ErrorName(number) +
              " - nothing was saved. Press any key to continue.");
  WaitKey(kAnyClick);
  return Recovery::kAbandonSave;
}

}  // namespace

Recovery ErrorHandler(int number) {
  switch (number) {
    case kErrDeviceFault:
      return PrinterOff();
    case kErrOutOfPaper:
      return OutOfPaper();
    case kErrPermission:
      return WriteProtected();
    default:
      return save_running() ? SaveFailed(number) : Recovery::kFatal;
  }
}

bool RunSave(const std::function<void()>& save) {
  bool outer = save_running();
  save_running() = true;
  try {
    save();
  } catch (const SaveAbandoned&) {
    save_running() = outer;
    return false;
  } catch (...) {
    save_running() = outer;
    throw;
  }
  save_running() = outer;
  return true;
}

}  // namespace files
