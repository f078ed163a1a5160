// Where the batch's pages go when --output names something that is not a file to
// replace, or a standard descriptor was closed, and what a failure leaves behind:
// run as from a shell.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "batch/sports_folder.h"
#include "e2e/print_server.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::ProgramResult;

class BatchOutputTest : public testing_support::SportsFolderTest {
 protected:
  // Runs a shell line in the folder, the program's path as $Q.
  ProgramResult Shell(const std::string& line, const std::vector<std::string>& env = {}) {
    std::vector<std::string> all = env;
    all.push_back(std::string("Q=") + QUILLORAMA_BINARY);
    return testing_support::RunProgram("/bin/sh", {"-c", line}, dir_.string(), all);
  }

  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  // The page of seed 9 as standard output has it.
  std::string Page() { return Run({"--puzzle", "SPORTS.Q_R", "--seed", "9"}).out; }
};

// A printer that fails leaves --output as it was: not made, or not replaced.
TEST_F(BatchOutputTest, AFailedPrintWritesNoOutputFile) {
  e2e::PrintServer server;
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(server.Admin("cupsdisable Q"));
  const std::vector<std::string> args = {"--puzzle", "SPORTS.Q_R", "--seed", "9",
                                         "--output", "new.txt",    "--print"};
  ProgramResult run = Run(args, server.Env());
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(fs::exists(dir_ / "new.txt"));
  Put("old.txt", "old");
  std::vector<std::string> old_args = args;
  old_args[5] = "old.txt";
  EXPECT_EQ(Run(old_args, server.Env()).status, 1);
  EXPECT_EQ(FileBytes(dir_ / "old.txt"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// A printer that cannot be asked at all: the message says why, and how to set one up;
// a print library that lacks its functions is named with what it lacks.
TEST_F(BatchOutputTest, PrintWithNoPrinterSetUpNamesTheCause) {
  e2e::PrintServer server;
  ASSERT_TRUE(server.Start());
  const std::string home = "HOME=" + dir_.string();  // no lpoptions of the user's
  const std::string socket = (dir_ / "none.sock").string();
  const struct {
    std::vector<std::string> env;
    std::string err;
  } cases[] = {
      {{"CUPS_SERVER=" + socket, home},
       "quillorama: error 25, device fault: printer: no print scheduler is running (none "
       "answers at " +
           socket + "); start one, or name one with CUPS_SERVER\n"},
      {{server.ServerEnv(), home},
       "quillorama: error 25, device fault: printer: no default destination (lpstat -d names "
       "none); set one with lpoptions -d NAME (lpstat -p lists them), or name one with LPDEST\n"},
      {{server.ServerEnv(), home, std::string("LD_LIBRARY_PATH=") + QUILLORAMA_CUPS_STUB_DIR},
       "quillorama: error 25, device fault: printer: the print library cannot be loaded "
       "(libcups.so.2 has no function cupsCancelJob2)\n"},
  };
  for (const auto& c : cases) {
    ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--seed", "9", "--print"}, c.env);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
  }
}

// Our own descriptors by any name are written through them (appending where they
// append); devices are written straight through; neither is replaced.
TEST_F(BatchOutputTest, DescriptorsAndDevicesAreWrittenThrough) {
  const std::string page = Page();
  ASSERT_FALSE(page.empty());
  struct Case {
    std::string line;
    std::string file;  // what the shell line leaves in log.txt
  } cases[] = {
      {"$Q --puzzle SPORTS.Q_R --seed 9 --output /dev/stdout >> log.txt", "log\n" + page},
      {"$Q --puzzle SPORTS.Q_R --seed 9 --output /dev/stderr 2>> log.txt", "log\n" + page},
      {"$Q --puzzle SPORTS.Q_R --seed 9 --output /proc/self/fd/3 3>> log.txt", "log\n" + page},
      {"ln -s /dev/stdout out && $Q --puzzle SPORTS.Q_R --seed 9 --output out >> log.txt",
       "log\n" + page},
      {"$Q --puzzle SPORTS.Q_R --seed 9 --output /dev/null", "log\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Put("log.txt", "log\n");
    fs::remove(dir_ / "out");
    ProgramResult run = Shell(c.line);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(FileBytes(dir_ / "log.txt"), c.file);
    EXPECT_TRUE(fs::is_regular_file(dir_ / "log.txt"));
  }
  // A pipe, the shell's standard output: the bytes arrive there.
  ProgramResult piped = Shell("$Q --puzzle SPORTS.Q_R --seed 9 --output /dev/stdout | cat");
  EXPECT_EQ(piped.out, page);
}

// A closed standard output is no place for pages, and a closed standard error is no
// way into the output file.
TEST_F(BatchOutputTest, ClosedStandardDescriptors) {
  ProgramResult closed_out = Shell("$Q --puzzle SPORTS.Q_R --seed 9 >&-");
  EXPECT_EQ(closed_out.status, 1);
  EXPECT_EQ(closed_out.err, "quillorama: standard output is closed: use --output FILE\n");
  ProgramResult closed_err = Shell("$Q --puzzle SPORTS.Q_R --output p.txt 2>&-");
  EXPECT_EQ(closed_err.status, 0);
  const std::string written = FileBytes(dir_ / "p.txt");
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written.find("quillorama: seed"), std::string::npos);
  ProgramResult closed_in = Shell("$Q --puzzle SPORTS.Q_R --seed 9 --output q.txt <&-");
  EXPECT_EQ(closed_in.status, 0) << closed_in.err;
}

// The temporary file of a run killed before its rename goes at the next run to the
// same name; a live process's and another name's stay.
TEST_F(BatchOutputTest, AKilledRunsTemporaryFileGoesAtTheNextRun) {
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string stale = ".p.txt.save-" + std::to_string(gone);
  const std::string live = ".p.txt.save-" + std::to_string(getpid());
  const std::string other = ".q.txt.save-" + std::to_string(gone);
  for (const std::string& name : {stale, live, other}) Put(name, "left");
  EXPECT_EQ(Run({"--puzzle", "SPORTS.Q_R", "--seed", "9", "--output", "p.txt"}).status, 0);
  EXPECT_FALSE(fs::exists(dir_ / stale));
  EXPECT_TRUE(fs::exists(dir_ / live));
  EXPECT_TRUE(fs::exists(dir_ / other));
}

}  // namespace
