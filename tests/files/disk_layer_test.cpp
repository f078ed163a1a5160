// The disk operations under the error handler: retry repeats a failed step, go on
// skips it, a failed write leaves neither a damaged file nor a temporary one, a file
// written in pieces appears only whole, and the writability check touches no file
// that was there.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "devices/disk.h"
#include "devices/errors.h"
#include "files/disk_test.h"

namespace {

using namespace console;
using testing_support::DiskTest;

struct HandlerLog {
  devices::Recovery answer = devices::Recovery::kRetry;
  std::vector<int> numbers;
};

HandlerLog& handler_log() {
  static HandlerLog log;
  return log;
}

devices::Recovery LoggingHandler(int number) {
  handler_log().numbers.push_back(number);
  return handler_log().answer;
}

class DiskLayerTest : public DiskTest {
 protected:
  void SetUp() override {
    DiskTest::SetUp();
    handler_log() = {};
    devices::SetErrorHandler(LoggingHandler);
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
      {"write", [] { devices::WriteFileAtomically("NEW.Q_R", "\"OWL\"\r\n"); },
       [](bool retried) {
         EXPECT_EQ(Exists("NEW.Q_R"), retried);
         EXPECT_EQ(EntryCount(), retried ? 2 : 1);
       }},
      {"read", [] { Put("OLD.Q_R", devices::ReadFileBytes("OLD.Q_R") + "+"); },
       [](bool retried) { EXPECT_EQ(Get("OLD.Q_R"), retried ? "old+" : "+"); }},
      {"list", [] { Put("LIST.TXT", devices::ListFiles("Q_R").empty() ? "none" : "some"); },
       [](bool retried) { EXPECT_EQ(Get("LIST.TXT"), retried ? "some" : "none"); }},
  };
  for (devices::Recovery answer : {devices::Recovery::kRetry, devices::Recovery::kGoOn}) {
    for (const Case& c : cases) {
      for (const auto& entry : std::filesystem::directory_iterator(".")) {
        std::filesystem::remove_all(entry.path());
      }
      Put("OLD.Q_R", "old");
      handler_log() = {answer, {}};
      bool retried = answer == devices::Recovery::kRetry;
      SCOPED_TRACE(std::string(c.name) + (retried ? " retried" : " skipped"));
      devices.FailDisk(devices::kErrPermission);
      c.operation();
      EXPECT_EQ(handler_log().numbers, std::vector<int>{devices::kErrPermission});
      c.check(retried);
    }
  }
}

// A write refused for its target (here a directory) keeps what was there and leaves
// no temporary file.
TEST_F(DiskLayerTest, RefusedWriteLeavesNoTemporaryFile) {
  std::filesystem::create_directory("CAT.Q_R");
  devices::SetErrorHandler(nullptr);
  try {
    devices::WriteFileAtomically("CAT.Q_R", "\"NEW\"\r\n");
    FAIL() << "no error raised";
  } catch (const devices::FatalError& error) {
    EXPECT_EQ(error.number, devices::kErrPathAccess);
    EXPECT_EQ(error.file, "CAT.Q_R");
  }
  EXPECT_TRUE(std::filesystem::is_directory("CAT.Q_R"));
  EXPECT_EQ(EntryCount(), 1);
}

// A file written in pieces stays out of sight until it is committed: the old file
// keeps its bytes meanwhile, and a writer dropped unfinished leaves only the old one.
TEST_F(DiskLayerTest, PiecesReplaceTheFileOnlyWhenCommitted) {
  Put("RUN.TXT", "old");
  {
    devices::FileWriter file("RUN.TXT");
    file.Write("first ");
    file.Write("second");
    EXPECT_EQ(Get("RUN.TXT"), "old");
    EXPECT_EQ(EntryCount(), 2);
    file.Commit();
  }
  EXPECT_EQ(Get("RUN.TXT"), "first second");
  {
    devices::FileWriter file("RUN.TXT");
    file.Write("never");
  }
  EXPECT_EQ(Get("RUN.TXT"), "first second");
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(DiskLayerTest, NamesAreMatchedWhateverTheirCase) {
  Put("cat.q_r", "old");
  EXPECT_EQ(devices::MatchName("CAT.Q_R"), "cat.q_r");
  EXPECT_EQ(devices::MatchName("DOG.Q_R"), "DOG.Q_R");
  EXPECT_EQ(devices::ReadFileBytes("Cat.Q_R"), "old");
  devices::WriteFileAtomically("CAT.Q_R", "new");
  EXPECT_EQ(Get("cat.q_r"), "new");
  EXPECT_EQ(EntryCount(), 1);
  EXPECT_TRUE(handler_log().numbers.empty());
}

// A save through a symbolic link replaces the file it points at, beside that file;
// the link stays a link.
TEST_F(DiskLayerTest, SaveThroughALinkReplacesItsTarget) {
  namespace fs = std::filesystem;
  fs::create_directory("lists");
  Put("lists/REAL.Q_R", "old");
  fs::create_symlink("lists/REAL.Q_R", "CAT.Q_R");
  devices::WriteFileAtomically("CAT.Q_R", "new");
  EXPECT_TRUE(fs::is_symlink("CAT.Q_R"));
  EXPECT_EQ(Get("lists/REAL.Q_R"), "new");
  EXPECT_EQ(EntryCount(), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator("lists"), fs::directory_iterator()), 1);
}

// Whatever stands at the temporary file's name is replaced, never written through:
// a link to another file leaves that file whole, a FIFO does not hold the save.
TEST_F(DiskLayerTest, SaveWritesOnlyIntoItsOwnTemporaryFile) {
  namespace fs = std::filesystem;
  const std::string temp = ".CAT.Q_R.save-" + std::to_string(::getpid());
  Put("OTHER.TXT", "other");
  fs::create_symlink("OTHER.TXT", temp);
  devices::WriteFileAtomically("CAT.Q_R", "new");
  EXPECT_EQ(Get("CAT.Q_R"), "new");
  ASSERT_EQ(Get("OTHER.TXT"), "other");
  EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
  ASSERT_EQ(::mkfifo(temp.c_str(), 0644), 0);
  devices::WriteFileAtomically("CAT.Q_R", "newer");
  EXPECT_EQ(Get("CAT.Q_R"), "newer");
  EXPECT_EQ(EntryCount(), 2);
  EXPECT_TRUE(handler_log().numbers.empty());
}

TEST_F(DiskLayerTest, ReplacedFileKeepsItsPermissionBits) {
  Put("CAT.Q_R", "old");
  ASSERT_EQ(::chmod("CAT.Q_R", 0640), 0);
  devices::WriteFileAtomically("CAT.Q_R", "new");
  EXPECT_EQ(Get("CAT.Q_R"), "new");
  EXPECT_EQ(std::filesystem::status("CAT.Q_R").permissions(), std::filesystem::perms(0640));
}

// A listing removes the temporary files of saves whose process has gone, and only
// those: a running save's file and look-alike names stay.
TEST_F(DiskLayerTest, ListingRemovesStaleTemporaryFiles) {
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  std::string stale = ".CAT.Q_R.save-" + std::to_string(gone);
  std::string running = ".DOG.Q_R.save-" + std::to_string(::getppid());
  const char* others[] = {".save-1", ".CAT.Q_R.save-", ".CAT.Q_R.save-12x", "CAT.save-1"};
  Put(stale, "part");
  Put(running, "part");
  for (const char* name : others) Put(name, "mine");
  devices::ListFiles("Q_R");
  EXPECT_FALSE(Exists(stale));
  EXPECT_TRUE(Exists(running));
  for (const char* name : others) EXPECT_TRUE(Exists(name)) << name;
}

// A FIFO or a directory where a word file was listed is refused at once with 75,
// never waited on.
TEST_F(DiskLayerTest, ReadingRefusesAnythingButAFile) {
  ASSERT_EQ(::mkfifo("PIPE.Q_R", 0644), 0);
  std::filesystem::create_directory("DIR.Q_R");
  devices::SetErrorHandler(nullptr);
  for (const char* name : {"PIPE.Q_R", "DIR.Q_R"}) {
    try {
      devices::ReadFileBytes(name);
      ADD_FAILURE() << name << ": no error raised";
    } catch (const devices::FatalError& error) {
      EXPECT_EQ(error.number, devices::kErrPathAccess) << name;
    }
  }
}

// The writability check opens no file that exists: not the old scratch name, not
// even a file that happens to bear one of its own hidden names.
TEST_F(DiskLayerTest, WritableCheckTouchesNoFileOfTheDirectory) {
  Put("ZZZ.KIL", "mine");
  std::string own = ".quillorama-check-" + std::to_string(::getpid()) + "-";
  for (int i = 0; i < 200; ++i) Put(own + std::to_string(i), "mine");
  devices::CheckWritable();
  EXPECT_EQ(EntryCount(), 201);
  EXPECT_EQ(Get("ZZZ.KIL"), "mine");
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Get(own + std::to_string(i)), "mine") << i;
  EXPECT_TRUE(handler_log().numbers.empty());
}

TEST_F(DiskLayerTest, WritableCheckRaisesWhenItCannotCreate) {
  std::filesystem::create_directory("gone");
  std::filesystem::current_path("gone");
  std::filesystem::remove("../gone");
  handler_log().answer = devices::Recovery::kGoOn;
  devices::CheckWritable();
  EXPECT_EQ(handler_log().numbers, std::vector<int>{devices::kErrFileNotFound});
}

}  // namespace
