// The one error handler every printer and disk failure is handed to, and the marks
// that tell it a save or a load is running.
#pragma once

#include <functional>

#include "devices/errors.h"

namespace files {

// Serves a device error by its number: a switched-off printer (ESC abandons the
// print, any other key goes on), a printer out of paper (any key goes on), a
// write-protected disk (any key retries, ESC abandons the save). While a save runs,
// every other number is reported on row 23 and abandons the save; while a load runs,
// every disk error is, and abandons the load; elsewhere it is fatal. An abandon
// reaches the print, the save or the load that was running as devices::Abandoned.
devices::Recovery ErrorHandler(int number);

// Runs save marked as a save in progress; false when it was abandoned (nothing was
// written, the caller carries on as after ESC in its name field).
bool RunSave(const std::function<void()>& save);

// Runs load marked as a load in progress; false when it was abandoned after its
// error was shown (a file that vanished since the listing, or cannot be read).
bool RunLoad(const std::function<void()>& load);

}  // namespace files
