// The real program in batch mode and where its pages go: a file written whole or
// not at all, whatever stops the run, and standard output that cannot be written.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>

#include "batch/batch_binary.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using batch_test::BatchBinaryTest;
using testing_support::FileBytes;
using testing_support::ProgramResult;

// The program run by a shell that first sends its standard output to out and
// limits the files it writes to size_kb KiB (a write past that fails, its signal
// ignored).
ProgramResult RunRedirected(const fs::path& dir, const std::vector<std::string>& args,
                            const std::string& out, int size_kb = 0) {
  std::vector<std::string> shell = {
      "-c",
      "trap '' XFSZ; " +
          (size_kb > 0 ? "ulimit -f " + std::to_string(size_kb * 1024 / 512) + "; "
                       : std::string()) +
          "exec \"$0\" \"$@\" >" + out,
      QUILLORAMA_BINARY};
  shell.insert(shell.end(), args.begin(), args.end());
  return testing_support::RunProgram("/bin/sh", shell, dir.string());
}

TEST_F(BatchBinaryTest, OutputFileIsWrittenWholeAndAlone) {
  fs::create_directory(dir_ / "out");
  ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--seed", "9", "--output", "out/p.txt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(FileBytes(dir_ / "out" / "p.txt"), Expected(9));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()), 1);

  // An existing file is replaced; a path through a missing folder fails and names it.
  EXPECT_EQ(Run({"--puzzle", "SPORTS.Q_R", "--seed", "10", "--output", "out/p.txt"}).status, 0);
  EXPECT_EQ(FileBytes(dir_ / "out" / "p.txt"), Expected(10));
  ProgramResult missing = Run({"--puzzle", "SPORTS.Q_R", "--seed", "9", "--output", "no/p.txt"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "quillorama: error 53, file not found: no/p.txt\n");
}

TEST_F(BatchBinaryTest, ASignalWhileTheOutputIsWrittenLeavesNoTemporaryFile) {
  // 10000 puzzles: the temporary file stands a while, and the signal comes as soon as
  // it is there. The four runs wait 5 s in all, and a run that ends first stops the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    SCOPED_TRACE(sig);
    fs::create_directory(dir_ / "out");
    bool seen = false;
    ProgramResult run = Run(
        {"--puzzle", "SPORTS.Q_R", "--seed", "1", "--count", "10000", "--output", "out/run.txt"},
        {}, [&](pid_t pid) {
          const fs::path temp = dir_ / "out" / (".run.txt.save-" + std::to_string(pid));
          while (!seen && testing_support::Running(pid) &&
                 std::chrono::steady_clock::now() < deadline) {
            seen = fs::exists(temp);
            if (!seen) ::usleep(1000);
          }
          ::kill(pid, sig);
        });
    EXPECT_TRUE(seen);
    EXPECT_EQ(run.status, 128 + sig);
    EXPECT_TRUE(fs::is_empty(dir_ / "out"));
    fs::remove_all(dir_ / "out");
  }
}

TEST_F(BatchBinaryTest, AnOutputNameOfTheLongestLengthIsWritten) {
  // 244 bytes and the temporary name's additions would pass the 255 a name may have.
  const std::string name = std::string(240, 'p') + ".txt";
  ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--seed", "9", "--output", name});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(FileBytes(dir_ / name), Expected(9));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// Standard output that takes no bytes (a full disk) fails the run with status 1.
TEST_F(BatchBinaryTest, StandardOutputThatCannotBeWrittenFails) {
  for (const char* format : {"text", "pdf"}) {
    SCOPED_TRACE(format);
    ProgramResult run = RunRedirected(
        dir_, {"--puzzle", "SPORTS.Q_R", "--seed", "9", "--format", format}, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quillorama: cannot write to standard output\n");
  }
}

// A sheet file the disk stops taking halfway: the write's own error ends the run,
// and nothing is left.
TEST_F(BatchBinaryTest, APdfTheDiskStopsTakingFailsWithTheWritesError) {
  ProgramResult run = RunRedirected(
      dir_, {"--puzzle", "SPORTS.Q_R", "--seed", "9", "--count", "20", "--output", "big.pdf"},
      "/dev/null", 16);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "quillorama: error 61, disk full: big.pdf\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
