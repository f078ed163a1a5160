// Puzzles built side by side: the pages of one, two and many jobs are the same bytes,
// a failure in the middle of a parallel run ends it as one job does, and a signal
// stops a parallel run without leaving a file.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

#include "batch/batch_pages.h"
#include "batch/batch_pool.h"
#include "batch/batch_puzzle.h"
#include "batch/kept_puzzle.h"
#include "batch/sports_folder.h"
#include "e2e/fast_clock.h"
#include "model/shapes.h"
#include "model/state.h"
#include "support/bench_lists.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramResult;

class BatchJobsTest : public testing_support::SportsFolderTest {
 protected:
  void SetUp() override {
    SportsFolderTest::SetUp();
    testing_support::WriteListFile(
        (dir_ / "DENSE.Q_R").string(),
        testing_support::ReadList(std::string(QUILLORAMA_SOURCE_DIR) + "/bench/lists/w31x12.txt"));
    // Seeds 1 to 4 pick a short word; seed 5 picks the one that no code of --level 1
    // keeps inside a side of 5, and so does seed 7.
    std::ofstream(dir_ / "LONGCAT.Q_R") << "ABCDE\r\nCAT\r\nDOG\r\n";
  }
};

TEST_F(BatchJobsTest, OneTwoAndManyJobsGiveTheSameBytes) {
  struct Case {
    const char* file;
    int count;
    int select;
    int level_directions;  // a direction set, 0 for every direction
    int no_crossings;
    const char* message;
  };
  const Case cases[] = {
      {"SPORTS.Q_R", 40, 0, 0, 0, ""},
      {"SPORTS.Q_R", 25, 9, 0, 1, "Well done"},
      {"DENSE.Q_R", 30, 0, 0, 0, ""},
      {"DENSE.Q_R", 20, 12, 0x03, 0, "go"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " select " + std::to_string(c.select));
    batch::LoadPuzzleList((dir_ / c.file).string());
    if (c.level_directions != 0) model::state().rules.directions = c.level_directions;
    model::state().rules.no_crossings = c.no_crossings;
    batch::BatchOptions options;
    options.count = c.count;
    options.select = c.select;
    options.key = true;
    options.message = c.message;
    const std::string one = batch_test::BatchBytes(options, 101, 1);
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(batch_test::BatchBytes(options, 101, 2), one);
    EXPECT_EQ(batch_test::BatchBytes(options, 101, 8), one);
  }
}

TEST_F(BatchJobsTest, PdfSheetsOfManyJobsAreOneJobsApartFromTheirDate) {
  const std::regex date(R"(/CreationDate \(D:[0-9]+Z\))");
  std::string sheets[2];
  for (int i = 0; i < 2; ++i) {
    const std::string name = "s" + std::to_string(i) + ".pdf";
    ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--seed", "5", "--count", "12", "--key",
                             "--output", name, "--jobs", i == 0 ? "1" : "6"});
    ASSERT_EQ(run.status, 0) << run.err;
    sheets[i] = std::regex_replace(testing_support::FileBytes(dir_ / name), date, "");
  }
  EXPECT_GT(sheets[0].size(), 10000u);
  EXPECT_EQ(sheets[1], sheets[0]);
}

TEST_F(BatchJobsTest, AFailureMidRunEndsAParallelRunAsOneJobEndsIt) {
  const std::vector<std::string> args = {
      "--puzzle", "LONGCAT.Q_R", "--side", "5",      "--level", "1",       "--select",
      "1",        "--timeout",   "1",      "--seed", "1",       "--count", "8"};
  const std::string message =
      "quillorama: could not place every word in 1 s; try a larger side or fewer words\n";
  struct Case {
    const char* jobs;
    bool to_file;
  } cases[] = {{"1", false}, {"4", false}, {"8", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jobs);
    std::vector<std::string> run_args = args;
    run_args.insert(run_args.end(), {"--jobs", c.jobs});
    if (c.to_file) run_args.insert(run_args.end(), {"--output", "out.txt"});
    // The second of --timeout passes on the fast clock, a quarter of it in real time.
    ProgramResult run = Run(run_args, e2e::FastClock({}, 4));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, message);
  }
  // No output file and no temporary file: the three lists alone.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
  // The four puzzles before the failing one are built.
  ProgramResult before = Run({"--puzzle", "LONGCAT.Q_R", "--side", "5", "--level", "1", "--select",
                              "1", "--seed", "1", "--count", "4", "--jobs", "4"});
  EXPECT_EQ(before.status, 0) << before.err;
}

// The three runs wait 5 s in all for the temporary file, and a run that ends first
// stops the wait.
TEST_F(BatchJobsTest, ASignalStopsAParallelRunAndLeavesNoFile) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    fs::create_directory(dir_ / "out");
    bool seen = false;
    ProgramResult run = Run({"--puzzle", "DENSE.Q_R", "--seed", "1", "--count", "10000", "--key",
                             "--output", "out/run.pdf", "--jobs", "4"},
                            {}, [&](pid_t pid) {
                              const fs::path temp =
                                  dir_ / "out" / (".run.pdf.save-" + std::to_string(pid));
                              while (!seen && testing_support::Running(pid) &&
                                     std::chrono::steady_clock::now() < deadline) {
                                seen = fs::exists(temp);
                                if (!seen) ::usleep(1000);
                              }
                              ::usleep(50000);  // the workers under way
                              ::kill(pid, sig);
                            });
    EXPECT_TRUE(seen);
    EXPECT_EQ(run.status, 128 + sig);
    EXPECT_TRUE(fs::is_empty(dir_ / "out"));
    fs::remove_all(dir_ / "out");
  }
}

TEST_F(BatchJobsTest, JobsOutOfRangeOrNoNumberIsAUsageError) {
  for (const char* jobs : {"0", "257", "x", "-1", ""}) {
    SCOPED_TRACE(jobs);
    ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--jobs", jobs});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("quillorama: --jobs must be a number from 1 to 256\n", 0), 0u);
  }
  EXPECT_EQ(Run({"--puzzle", "SPORTS.Q_R", "--seed", "3", "--jobs", "256"}).out,
            Run({"--puzzle", "SPORTS.Q_R", "--seed", "3", "--jobs", "1"}).out);
}

TEST_F(BatchJobsTest, AKeptPuzzleUnpacksToThePuzzleItKept) {
  // Every kind of cell: letters of words, filler letters, a message, and the cells
  // outside a heart's outline; lower case comes back from the run's record.
  struct Case {
    const char* file;
    bool heart;
  } cases[] = {{"SPORTS.Q_R", false}, {"DENSE.Q_R", false}, {"SPORTS.Q_R", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.heart ? " heart" : ""));
    batch::LoadPuzzleList((dir_ / c.file).string());
    if (c.heart) model::state().outline.shape = model::Shape::kHeart;
    model::state().letter_case.lower = c.heart;
    batch::BatchOptions options;
    options.select = 9;
    options.side = c.heart ? 16 : 0;
    options.message = "hi";
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      model::ProgramState s = model::state();
      ASSERT_EQ(batch::BuildBatchPuzzle(options, seed, s), batch::BuildResult::kBuilt);
      const model::Puzzle puzzle = model::BuiltPuzzle(s);
      const model::Puzzle unpacked = batch::KeptPuzzle(puzzle).Unpacked(s);
      EXPECT_EQ(unpacked.name, puzzle.name);
      EXPECT_EQ(unpacked.words, puzzle.words);
      EXPECT_EQ(unpacked.hidden_lengths, puzzle.hidden_lengths);
      EXPECT_TRUE(unpacked.grid == puzzle.grid);
      EXPECT_EQ(unpacked.rules.directions, puzzle.rules.directions);
      EXPECT_EQ(unpacked.shown.lower, c.heart);
      EXPECT_EQ(c.heart, !puzzle.grid.InPuzzle(0, 0));
    }
  }
}

TEST(JobsFor, TheCpusAllowedUnlessGivenAndNeverMoreThanThePuzzles) {
  cpu_set_t cpus;
  ASSERT_EQ(sched_getaffinity(0, sizeof cpus, &cpus), 0);
  batch::BatchOptions options;
  options.count = batch::kMaxCount;
  EXPECT_EQ(batch::JobsFor(options), CPU_COUNT(&cpus));
  options.jobs = 3;
  EXPECT_EQ(batch::JobsFor(options), 3);
  options.count = 2;
  EXPECT_EQ(batch::JobsFor(options), 2);
}

}  // namespace
