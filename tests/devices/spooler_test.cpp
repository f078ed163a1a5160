// What a destination's state means for a printer line: ready, switched off (25) or
// out of paper (27), as the scheduler reports it.
#include "devices/spooler.h"

#include <gtest/gtest.h>

#include "devices/errors.h"

namespace {

using namespace devices;

TEST(PrinterStateErrorTest, StateReasonsAndAcceptingDecide) {
  struct Case {
    const char* state;
    const char* accepting;
    const char* reasons;
    int error;
  };
  const Case cases[] = {
      {"3", "true", "none", 0},
      {"4", "true", "", 0},
      {"3", "true", "media-low-report", 0},
      {"3", "true", "media-emptying", 0},
      {"5", "true", "paused", devices::kErrDeviceFault},
      {"3", "false", "none", devices::kErrDeviceFault},
      {"3", "true", "offline-report", devices::kErrDeviceFault},
      {"3", "true", "toner-low-warning,offline", devices::kErrDeviceFault},
      {"5", "true", "media-empty-error,paused", devices::kErrOutOfPaper},
      {"3", "true", "media-empty", devices::kErrOutOfPaper},
      {"3", "true", "media-needed-warning", devices::kErrOutOfPaper},
      {"3", "false", "cover-open-report,media-needed-report", devices::kErrOutOfPaper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.accepting + " " + c.reasons);
    EXPECT_EQ(devices::PrinterStateError(c.state, c.accepting, c.reasons), c.error);
  }
}

}  // namespace
