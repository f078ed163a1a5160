// Numbered device errors and the one error handler they are handed to.
// A failing printer or disk step raises a DeviceError; the step's owner runs it
// through RunDeviceStep, which asks the installed handler how to carry on.
#pragma once

#include <stdexcept>
#include <string>

namespace devices {

constexpr int kErrDeviceFault = 25;
constexpr int kErrOutOfPaper = 27;
constexpr int kErrFileNotFound = 53;
constexpr int kErrDiskFull = 61;
constexpr int kErrBadFileName = 64;
constexpr int kErrDeviceIo = 57;
constexpr int kErrPermission = 70;
constexpr int kErrPathAccess = 75;
constexpr int kErrPathNotFound = 76;

// A failed printer or disk operation.
struct DeviceError : std::runtime_error {
  DeviceError(int number, std::string file);
  int number;        // the classic error number
  std::string file;  // the file, or the printer, it concerns
};

// An error no handler treats: the program ends (main restores the terminal, names
// the error on stderr and exits with status 1).
struct FatalError : std::runtime_error {
  FatalError(int number, std::string file);
  int number;        // the classic error number
  std::string file;  // the file, or the printer, it concerns
};

// Thrown when the handler gives up the operation a failed step belongs to; the layer
// that started the operation (a print, a save, a load) catches it and gives it its
// meaning. Anywhere else it ends the program like a fatal error, naming the error and
// the file.
struct Abandoned {
  int number;        // the error that was served
  std::string file;  // the file, or the printer, of the step that failed
};

// How a step goes on after its error has been served: again, not again, its
// operation given up, or the program ended.
enum class Recovery { kRetry, kGoOn, kAbandon, kFatal };

using ErrorHook = Recovery (*)(int number);
// Installs the program's error handler; nullptr makes every error fatal.
void SetErrorHandler(ErrorHook hook);

// The classic number of a C errno value.
int ErrorNumber(int errno_value);
// The classic name of an error number, capitalised and at most 21 characters
// ("Disk full").
std::string ErrorName(int number);
// A short English meaning of a classic error number ("error 61, disk full").
std::string ErrorMeaning(int number);

// Asks the installed handler what to do about an error.
Recovery HandleDeviceError(const DeviceError& error);

// Runs one device step under the error handler: again on retry, not again on go on,
// Abandoned on abandon, FatalError otherwise.
template <class Step>
void RunDeviceStep(Step step) {
  for (;;) {
    try {
      step();
      return;
    } catch (const DeviceError& error) {
      switch (HandleDeviceError(error)) {
        case Recovery::kRetry:
          continue;
        case Recovery::kGoOn:
          return;
        case Recovery::kAbandon:
          throw Abandoned{error.number, error.file};
        case Recovery::kFatal:
          throw FatalError(error.number, error.file);
      }
    }
  }
}

}  // namespace devices
