// Device errors: errno to the classic numbers, their meanings, the handler hook.
#include "console/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace console {
namespace {

// The static inside the function is set up on first use, so a handler can be installed at any
// time, even during static initialisation.
ErrorHook& hook() {
  static ErrorHook h = nullptr;
  return h;
}

// The length of the UTF-8 sequence text starts with when it is a character from
// U+00A0 on (so no C1 control, overlong form or surrogate); 0 otherwise.
size_t CharacterLength(std::string_view text) {
  auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0; };
  unsigned char lead = byte(0);
  if (lead < 0xc2 || lead > 0xf4) return 0;
  size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  unsigned char low = lead == 0xc2 || lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xbf) return 0;
  }
  return length;
}

}  // namespace

// The base class is built before the members, so the message reads f while it is still whole and
// only then is f moved into file.
DeviceError::DeviceError(int n, std::string f)
    : std::runtime_error(ErrorMeaning(n) + ": " + f), number(n), file(std::move(f)) {}

FatalError::FatalError(int n, std::string f)
    : std::runtime_error(ErrorMeaning(n) + ": " + f), number(n), file(std::move(f)) {}

void SetErrorHandler(ErrorHook h) { hook() = h; }

// With no handler installed the answer is kFatal, which RunDeviceStep turns into a FatalError. The
// handler sees only the number, not the file.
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
    // Any errno not listed, such as EIO, becomes 57.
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

std::string Printable(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    unsigned char c = static_cast<unsigned char>(text[0]);
    size_t length = c >= 0x20 && c < 0x7f ? 1 : CharacterLength(text);
    if (length > 0) {
      shown += text.substr(0, length);
    } else if (c == 0x1b) {
      shown += "\\e";
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      shown += escape;
    }
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return shown;
}

std::string ErrorMeaning(int number) {
  std::string name = ErrorName(number);
  // Lowers only the first letter, which must be an ASCII capital, as in every name above: 57 gives
  // "error 57, device I/O error".
  name[0] = static_cast<char>(name[0] - 'A' + 'a');
  return "error " + std::to_string(number) + ", " + name;
}

}  // namespace console
