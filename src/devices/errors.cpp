// Device errors: errno to the classic numbers, their meanings, the handler hook.
#include "devices/errors.h"

#include <cerrno>

namespace devices {
namespace {

ErrorHook& hook() {
  static ErrorHook h = nullptr;
  return h;
}

}  // namespace

DeviceError::DeviceError(int n, std::string f)
    : std::runtime_error(ErrorMeaning(n) + ": " + f), number(n), file(std::move(f)) {}

FatalError::FatalError(int n, std::string f)
    : std::runtime_error(ErrorMeaning(n) + ": " + f), number(n), file(std::move(f)) {}

void SetErrorHandler(ErrorHook h) { hook() = h; }

Recovery HandleDeviceError(const DeviceError& error) {
  return hook() ? hook()(error.number) : Recovery::kFatal;
}

int ErrorNumber(int errno_value) {
  switch (errno_value) {
    case EACCES:
    case EPERM:
    case EROFS:
      return kErrPermission;
    case ENOENT:
      return kErrFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
      return kErrBadFileName;
    case EISDIR:
    case ENOTDIR:
      return kErrPathAccess;
    default:
      return kErrDeviceIo;
  }
}

std::string ErrorName(int number) {
  switch (number) {
    case kErrDeviceFault:
      return "Device fault";
    case kErrOutOfPaper:
      return "Out of paper";
    case kErrFileNotFound:
      return "File not found";
    case kErrDeviceIo:
      return "Device I/O error";
    case kErrDiskFull:
      return "Disk full";
    case kErrBadFileName:
      return "Bad file name";
    case kErrPermission:
      return "Permission denied";
    case kErrPathAccess:
      return "File access error";
    case kErrPathNotFound:
      return "Path not found";
    default:
      return "Device error";
  }
}

std::string ErrorMeaning(int number) {
  std::string name = ErrorName(number);
  name[0] = static_cast<char>(name[0] - 'A' + 'a');
  return "error " + std::to_string(number) + ", " + name;
}

}  // namespace devices
