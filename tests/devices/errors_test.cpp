// The system's error codes as the classic error numbers a failed disk operation
// raises: the numbers the error handler's messages and the fatal exit depend on; and
// how a failed step goes on by the handler's answer.
#include "devices/errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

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

devices::Recovery g_answer = devices::Recovery::kFatal;
devices::Recovery Answer(int) { return g_answer; }

// A step that fails once with a full disk is run again on retry, left on go on, and
// otherwise ends in the one abandon or the fatal error, each carrying the number and
// the file, which the layer that started the step names.
TEST(RunDeviceStepTest, TheAnswerDecidesHowAFailedStepGoesOn) {
  using devices::Recovery;
  enum class Outcome { kDone, kAbandoned, kFatal };
  struct Case {
    Recovery answer;
    int runs;
    Outcome outcome;
  } cases[] = {{Recovery::kRetry, 2, Outcome::kDone},
               {Recovery::kGoOn, 1, Outcome::kDone},
               {Recovery::kAbandon, 1, Outcome::kAbandoned},
               {Recovery::kFatal, 1, Outcome::kFatal}};
  devices::SetErrorHandler(Answer);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    g_answer = c.answer;
    int runs = 0;
    Outcome outcome = Outcome::kDone;
    std::optional<std::pair<int, std::string>> carried;
    try {
      devices::RunDeviceStep([&] {
        if (++runs == 1) throw devices::DeviceError(devices::kErrDiskFull, "LIST.Q_R");
      });
    } catch (const devices::Abandoned& abandoned) {
      outcome = Outcome::kAbandoned;
      carried.emplace(abandoned.number, abandoned.file);
    } catch (const devices::FatalError& fatal) {
      outcome = Outcome::kFatal;
      carried.emplace(fatal.number, fatal.file);
    }
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(outcome, c.outcome);
    if (c.outcome != Outcome::kDone) {
      EXPECT_EQ(carried, std::make_pair(devices::kErrDiskFull, std::string("LIST.Q_R")));
    }
  }
  devices::SetErrorHandler(nullptr);
}

}  // namespace
