// The printer operations under the error handler: a line that fails is left out
// when the handler goes on, and without any printer installed every line fails.
#include "devices/devices.h"

#include <gtest/gtest.h>

#include <vector>

#include "devices/errors.h"
#include "support/screen_test.h"

namespace {

using namespace console;
using testing_support::ScreenTest;

std::vector<int>& served() {
  static std::vector<int> numbers;
  return numbers;
}

devices::Recovery GoOn(int number) {
  served().push_back(number);
  return devices::Recovery::kGoOn;
}

class DevicesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    served().clear();
    devices::SetErrorHandler(GoOn);
  }
};

TEST_F(DevicesTest, FailedLinesAreLeftOutAndServedOneByOne) {
  devices.FailPrinterLines(devices::kErrOutOfPaper, 2);
  devices::BeginPrintout("CATS", devices::DocumentFormat::kText);
  for (const char* line : {"one", "two", "three"}) devices::PrintLine(line);
  devices::EndPrintout();
  EXPECT_EQ(served(), (std::vector<int>{devices::kErrOutOfPaper, devices::kErrOutOfPaper}));
  ASSERT_EQ(devices.printouts().size(), 1u);
  EXPECT_EQ(devices.printouts()[0].title, "CATS");
  EXPECT_EQ(devices.printouts()[0].tried, 3);
  EXPECT_EQ(devices.Jobs(), std::vector<std::string>{"three\r\n"});
}

TEST_F(DevicesTest, WithoutAPrinterEveryLineIsADeviceFault) {
  devices::InstallDevices(nullptr);
  devices::BeginPrintout("CATS", devices::DocumentFormat::kText);
  devices::PrintLine("one");
  devices::PrintLine("two");
  devices::EndPrintout();
  EXPECT_EQ(served(), (std::vector<int>{devices::kErrDeviceFault, devices::kErrDeviceFault}));
  devices::SetErrorHandler(nullptr);
  EXPECT_THROW(devices::PrintLine("three"), devices::FatalError);
}

}  // namespace
