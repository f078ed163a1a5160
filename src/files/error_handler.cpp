// The error handler: the printer messages, the write-protected disk loop, the
// message of a save that failed for any other reason and that of a load that failed.
#include "files/error_handler.h"

#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "widgets/state.h"

namespace files {
namespace {

using namespace console;

constexpr int kBlinkingGrey = 23;
constexpr int kMessageRow = 23;

// The file task in progress, which decides how an error that is not the printer's
// is served.
enum class Task { kNone, kSave, kLoad };

Task& running_task() {
  static Task task = Task::kNone;
  return task;
}

// Runs body as task, the outer task restored afterwards; false when the handler gave
// the task up.
bool RunTask(Task task, const std::function<void()>& body) {
  Task outer = running_task();
  running_task() = task;
  try {
    body();
  } catch (const devices::Abandoned&) {
    running_task() = outer;
    return false;
  } catch (...) {
    running_task() = outer;
    throw;
  }
  running_task() = outer;
  return true;
}

bool IsEsc(const std::string& key) { return key == std::string(1, terminal::kEsc); }

// The switched-off printer: ESC abandons the print, any other key goes on.
devices::Recovery PrinterOff() {
  Beep();
  ShowCursor(false);
  SetColours(kBlack, kBlack);
  WriteAt(kMessageRow, 1, widgets::state().blank_line);
  SetColours(kBlinkingGrey, kBlack);
  WriteAt(kMessageRow, 5,
          "    Please check that your printer is turned ON.   Press <ESC> to quit.  ");
  return IsEsc(WaitKey(kAnyClick)) ? devices::Recovery::kAbandon : devices::Recovery::kGoOn;
}

// The printer out of paper: whatever the key, printing goes on.
devices::Recovery OutOfPaper() {
  Beep();
  ShowCursor(false);
  SetColours(kBlinkingGrey, kBlack);
  WriteAt(kMessageRow, 3,
          "  Please check your printer is NOT out of paper. Press any key to continue.");
  WaitKey(kAnyClick);
  return devices::Recovery::kGoOn;
}

// The write-protected disk: the page is cleared, and after a key cleared again in
// black; ESC gives the save up, any other key tries the step again.
devices::Recovery WriteProtected() {
  Beep();
  Clear();
  SetColours(kBlinkingGrey, kBlack);
  WriteAt(kMessageRow, 4,
          "Disk write protected. Please correct and then Press any key to continue.");
  bool esc = IsEsc(WaitKey(kAnyClick));
  Clear();
  return esc ? devices::Recovery::kAbandon : devices::Recovery::kRetry;
}

// Tells what went wrong on a black row 23 ("Error 61: Disk full" and then the
// rest) and waits for a key.
void ReportFailure(int number, const std::string& rest) {
  Beep();
  SetColours(kBlack, kBlack);
  WriteAt(kMessageRow, 1, widgets::state().blank_line);
  SetColours(kBlinkingGrey, kBlack);
  WriteAt(kMessageRow, 2,
          "Error " + std::to_string(number) + ": " + devices::ErrorName(number) + rest);
  WaitKey(kAnyClick);
}

// Any other error during a save: told on row 23, then the save is given up.
devices::Recovery SaveFailed(int number) {
  ReportFailure(number, " - nothing was saved. Press any key to continue.");
  return devices::Recovery::kAbandon;
}

// Any error during a load: told on row 23, then the load is given up.
devices::Recovery LoadFailed(int number) {
  ReportFailure(number, " - press any key to continue.");
  return devices::Recovery::kAbandon;
}

}  // namespace

devices::Recovery ErrorHandler(int number) {
  if (number == devices::kErrDeviceFault) return PrinterOff();
  if (number == devices::kErrOutOfPaper) return OutOfPaper();
  if (running_task() == Task::kLoad) return LoadFailed(number);
  if (number == devices::kErrPermission) return WriteProtected();
  return running_task() == Task::kSave ? SaveFailed(number) : devices::Recovery::kFatal;
}

bool RunSave(const std::function<void()>& save) { return RunTask(Task::kSave, save); }

bool RunLoad(const std::function<void()>& load) { return RunTask(Task::kLoad, load); }

}  // namespace files
