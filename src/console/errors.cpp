// Device errors: errno to the classic numbers, their meanings, the handler hook.
#include "console/errors.h"

#include <cerrno>

namespace console {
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

std::string ErrorMeaning(int number) {
  switch (number) {
    case kErrDeviceFault:
      return "error 25, device fault";
    case kErrOutOfPaper:
      return "error 27, out of paper";
    case kErrFileNotFound:
      return "error 53, file not found";
    case kErrDeviceIo:
      return "error 57, device I/O error";
    case kErrDiskFull:
      return "error 61, disk full";
    case kErrBadFileName:
      return "error 64, bad file name";
    case kErrPermission:
      return "error 70, permission denied";
    case kErrPathAccess:
      return "error 75, path/file access error";
    case kErrPathNotFound:
      return "error 76, path not found";
    default:
      return "error " + std::to_string(number);
  }
}

}  // namespace console
