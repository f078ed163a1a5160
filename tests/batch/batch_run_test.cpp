// The batch run in the test process, on the capturing device: the whole output as one
// printer job, and a refusing printer as one line, status 1 and no job.
#include "batch/batch_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "batch/batch_pages.h"
#include "batch/batch_puzzle.h"
#include "console/errors.h"
#include "files/disk_test.h"

namespace {

namespace fs = std::filesystem;

class BatchRunTest : public testing_support::DiskTest {
 protected:
  void SetUp() override {
    testing_support::DiskTest::SetUp();
    fs::copy_file(fs::path(QUILLORAMA_SOURCE_DIR) / "words" / "WEATHER.Q_R", "WEATHER.Q_R");
    options_.puzzle = "WEATHER.Q_R";
    options_.seeded = true;
    options_.seed = 77;
    options_.count = 3;
    options_.key = true;
  }

  // The bytes of the options' puzzles, built afresh.
  std::string Expected() {
    batch::LoadPuzzleList(options_.puzzle);
    return batch_test::BatchBytes(options_, options_.seed);
  }

  // Runs the options and keeps what went to stderr.
  int Run() {
    testing::internal::CaptureStderr();
    int status = batch::RunBatch(options_);
    err_ = testing::internal::GetCapturedStderr();
    return status;
  }

  batch::BatchOptions options_;
  std::string err_;
};

TEST_F(BatchRunTest, PrintSendsEverythingAsOneJob) {
  options_.print = true;
  EXPECT_EQ(Run(), 0) << err_;
  ASSERT_EQ(devices.Jobs().size(), 1u);
  EXPECT_EQ(devices.Jobs()[0], Expected());
  EXPECT_EQ(devices.printouts()[0].title, "WEATHER ");
  EXPECT_EQ(err_, "");
}

TEST_F(BatchRunTest, PrintAndOutputFileBothGetTheBytes) {
  options_.print = true;
  options_.output = "CLASS.TXT";
  EXPECT_EQ(Run(), 0) << err_;
  ASSERT_EQ(devices.Jobs().size(), 1u);
  EXPECT_EQ(devices.Jobs()[0], Get("CLASS.TXT"));
  EXPECT_EQ(Get("CLASS.TXT"), Expected());
}

TEST_F(BatchRunTest, ARefusingPrinterEndsWithOneLineAndNoJob) {
  options_.print = true;
  devices.FailPrinterLines(console::kErrDeviceFault, 1);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(err_, "quillorama: error 25, device fault: printer\n");
  EXPECT_TRUE(devices.Jobs().empty());
}

}  // namespace
