// The system's error codes as the classic error numbers a failed disk operation
// raises: the numbers the error handler's messages and the fatal exit depend on.
#include "devices/errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

TEST(ErrorNumberTest, EachErrnoGivesItsClassicNumber) {
  struct Case {
    int errno_value;
    int number;
  } cases[] = {
      {EROFS, 70},  {EACCES, 70}, {EPERM, 70},   {ENOENT, 53}, {ENOSPC, 61},
      {EDQUOT, 61}, {EFBIG, 61},  {EIO, 57},     {EBUSY, 57},  {ENAMETOOLONG, 64},
      {EINVAL, 64}, {EISDIR, 75}, {ENOTDIR, 75}, {ENXIO, 57},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(devices::ErrorNumber(c.errno_value), c.number) << strerrorname_np(c.errno_value);
  }
}

}  // namespace
