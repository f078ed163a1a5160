// The disk operations under the error handler: retry repeats a failed step, go on
// skips it, and a failed write leaves neither a damaged file nor a temporary one.
#include <filesystem>
#include <functional>
#include <vector>

#include "console/disk.h"
#include "console/errors.h"
#include "files/disk_test.h"

namespace {

using namespace console;
using testing_support::DiskTest;

struct HandlerLog {
  Recovery answer = Recovery::kRetry;
  std::vector<int> numbers;
};

HandlerLog& handler_log() {
  static HandlerLog log;
  return log;
}

Recovery LoggingHandler(int number) {
  handler_log().numbers.push_back(number);
  return handler_log().answer;
}

class DiskLayerTest : public DiskTest {
 protected:
  void SetUp() override {
    DiskTest::SetUp();
    handler_log() = {};
    SetErrorHandler(LoggingHandler);
  }
};

// One injected write-protect error per operation: retry carries the operation out,
// go on leaves its effect out; either way the handler hears the error once.
TEST_F(DiskLayerTest, EveryOperationRunsUnderTheHandler) {
  struct Case {
    const char* name;
    std::function<void()> operation;
    std::function<void(bool retried)> check;
  } cases[] = {
      {"write", [] { WriteFileAtomically("NEW.Q_R", "\"OWL\"\r\n"); },
       [](bool retried) {
         EXPECT_EQ(Exists("NEW.Q_R"), retried);
         EXPECT_EQ(EntryCount(), retried ? 2 : 1);
       }},
      {"read", [] { Put("OLD.Q_R", ReadFileBytes("OLD.Q_R") + "+"); },
       [](bool retried) { EXPECT_EQ(Get("OLD.Q_R"), retried ? "old+" : "+"); }},
      {"list", [] { Put("LIST.TXT", ListFiles("Q_R").empty() ? "none" : "some"); },
       [](bool retried) { EXPECT_EQ(Get("LIST.TXT"), retried ? "some" : "none"); }},
  };
  for (Recovery answer : {Recovery::kRetry, Recovery::kGoOn}) {
    for (const Case& c : cases) {
      for (const auto& entry : std::filesystem::directory_iterator(".")) {
        std::filesystem::remove_all(entry.path());
      }
      Put("OLD.Q_R", "old");
      handler_log() = {answer, {}};
      bool retried = answer == Recovery::kRetry;
      SCOPED_TRACE(std::string(c.name) + (retried ? " retried" : " skipped"));
      devices.FailDisk(kErrPermission);
      c.operation();
      EXPECT_EQ(handler_log().numbers, std::vector<int>{kErrPermission});
      c.check(retried);
    }
  }
}

// A write whose rename fails keeps what was there and removes its temporary file.
TEST_F(DiskLayerTest, FailedRenameLeavesNoTemporaryFile) {
  std::filesystem::create_directory("CAT.Q_R");
  SetErrorHandler(nullptr);
  try {
    WriteFileAtomically("CAT.Q_R", "\"NEW\"\r\n");
    FAIL() << "no error raised";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.number, kErrPathAccess);
    EXPECT_EQ(error.file, "CAT.Q_R");
  }
  EXPECT_TRUE(std::filesystem::is_directory("CAT.Q_R"));
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(DiskLayerTest, NamesAreMatchedWhateverTheirCase) {
  Put("cat.q_r", "old");
  EXPECT_EQ(MatchName("CAT.Q_R"), "cat.q_r");
  EXPECT_EQ(MatchName("DOG.Q_R"), "DOG.Q_R");
  EXPECT_EQ(ReadFileBytes("Cat.Q_R"), "old");
  WriteFileAtomically("CAT.Q_R", "new");
  EXPECT_EQ(Get("cat.q_r"), "new");
  EXPECT_EQ(EntryCount(), 1);
  EXPECT_TRUE(handler_log().numbers.empty());
}

}  // namespace
