// What a destination's state means for a printer line: ready, switched off (25) or
// out of paper (27), as the scheduler reports it.
#include "console/spooler.h"

#include <gtest/gtest.h>

#include "console/errors.h"

namespace {

using namespace console;

// Feeds rows of scheduler attributes through PrinterStateError, one call per row with no state
// between them, and pins which attribute wins when several apply.
TEST(PrinterStateErrorTest, StateReasonsAndAcceptingDecide) {
  struct Case {
    const char* state;
    const char* accepting;
    const char* reasons;
    int error;
  };
  // A media-empty or media-needed reason outranks the rest: state 5 with
  // "media-empty-error,paused" gives 27, not 25. Media that is low or emptying still counts as
  // ready, and "offline-report" gives the same error as plain "offline".
  const Case cases[] = {
      {"3", "true", "none", 0},
      {"4", "true", "", 0},
      {"3", "true", "media-low-report", 0},
      {"3", "true", "media-emptying", 0},
      {"5", "true", "paused", kErrDeviceFault},
      {"3", "false", "none", kErrDeviceFault},
      {"3", "true", "offline-report", kErrDeviceFault},
      {"3", "true", "toner-low-warning,offline", kErrDeviceFault},
      {"5", "true", "media-empty-error,paused", kErrOutOfPaper},
      {"3", "true", "media-empty", kErrOutOfPaper},
      {"3", "true", "media-needed-warning", kErrOutOfPaper},
      {"3", "false", "cover-open-report,media-needed-report", kErrOutOfPaper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.accepting + " " + c.reasons);
    EXPECT_EQ(PrinterStateError(c.state, c.accepting, c.reasons), c.error);
  }
}

}  // namespace
