// The printer operations under the error handler: a line that fails is left out
// when the handler goes on, and without any printer installed every line fails.
#include "console/devices.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/errors.h"
#include "support/screen_test.h"

namespace {

using namespace console;
using testing_support::ScreenTest;

// Holds the error numbers GoOn is given, in call order. The list is one static object shared by
// the whole test program, so SetUp has to empty it or an earlier test's numbers would show up in
// the comparisons.
std::vector<int>& served() {
  static std::vector<int> numbers;
  return numbers;
}

Recovery GoOn(int number) {
  served().push_back(number);
  return Recovery::kGoOn;
}

class DevicesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    served().clear();
    SetErrorHandler(GoOn);
  }
};

TEST_F(DevicesTest, FailedLinesAreLeftOutAndServedOneByOne) {
  // Two failures are set up for three lines: "one" and "two" each call the handler once, and
  // "three" gets through. The printout still counts 3 tried lines, while the job holds just
  // "three\r\n".
  devices.FailPrinterLines(kErrOutOfPaper, 2);
  BeginPrintout("CATS", DocumentFormat::kText);
  for (const char* line : {"one", "two", "three"}) PrintLine(line);
  EndPrintout();
  EXPECT_EQ(served(), (std::vector<int>{kErrOutOfPaper, kErrOutOfPaper}));
  ASSERT_EQ(devices.printouts().size(), 1u);
  EXPECT_EQ(devices.printouts()[0].title, "CATS");
  EXPECT_EQ(devices.printouts()[0].tried, 3);
  EXPECT_EQ(devices.Jobs(), std::vector<std::string>{"three\r\n"});
}

TEST_F(DevicesTest, WithoutAPrinterEveryLineIsADeviceFault) {
  InstallDevices(nullptr);
  BeginPrintout("CATS", DocumentFormat::kText);
  PrintLine("one");
  PrintLine("two");
  EndPrintout();
  // Two numbers for two lines: opening and closing the printout without a printer raise nothing
  // themselves.
  EXPECT_EQ(served(), (std::vector<int>{kErrDeviceFault, kErrDeviceFault}));
  // With no handler left to go on, the same failure becomes a FatalError.
  SetErrorHandler(nullptr);
  EXPECT_THROW(PrintLine("three"), FatalError);
}

}  // namespace
