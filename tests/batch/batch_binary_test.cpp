// The real program in batch mode, run as from a shell: what it writes where, the
// seeds it reports, and the exit status and message of every kind of failure.
#include "batch/batch_binary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "batch/batch_run.h"
#include "cli/command_line.h"
#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/print_server.h"
#include "e2e/stalling_scheduler.h"
#include "model/directions.h"
#include "model/state.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using batch_test::BatchBinaryTest;
using testing_support::FileBytes;
using testing_support::ProgramResult;

TEST_F(BatchBinaryTest, WritesThePuzzleOnStandardOutputByteForByte) {
  ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--seed", "12345", "--count", "2", "--key"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, Expected(12345, 2, true));
  // The --name=value form must act like the two-word form, and leaving out --count and --key must
  // give one puzzle without its key.
  EXPECT_EQ(Run({"--puzzle=SPORTS.Q_R", "--seed=12345"}).out, Expected(12345));
}

TEST_F(BatchBinaryTest, PuzzlesWithoutRulesKeepTheBytesTheyHadBeforeRules) {
  // Written by the program before it knew direction sets, crossings or messages.
  for (const char* name : {"ANIMALS.Q_R", "KITCHEN.Q_R"}) {
    // SPORTS.Q_R is in the folder from the start; the other two lists of the table have to be
    // copied in.
    fs::copy_file(fs::path(QUILLORAMA_SOURCE_DIR) / "words" / name, dir_ / name);
  }
  struct Case {
    std::vector<std::string> args;
    const char* golden;
  };
  // The first two cases share one golden file: --level 3 must give the very bytes of a run without
  // any level.
  const Case cases[] = {
      {{"--puzzle", "SPORTS.Q_R", "--seed", "12345", "--count", "3", "--key"},
       "SPORTS-seed12345-count3-key.txt"},
      {{"--puzzle", "SPORTS.Q_R", "--seed", "12345", "--count", "3", "--key", "--level", "3"},
       "SPORTS-seed12345-count3-key.txt"},
      {{"--puzzle", "ANIMALS.Q_R", "--seed", "4242", "--count", "2", "--key", "--side", "21"},
       "ANIMALS-seed4242-count2-key-side21.txt"},
      {{"--puzzle", "KITCHEN.Q_R", "--seed", "7", "--count", "2", "--key", "--select", "9"},
       "KITCHEN-seed7-count2-key-select9.txt"},
  };
  for (const Case& c : cases) {
    ProgramResult run = Run(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, FileBytes(fs::path(QUILLORAMA_SOURCE_DIR) / "tests/batch/golden" / c.golden))
        << c.args.back();
  }
}

TEST_F(BatchBinaryTest, RulesAndTheMessageReachEveryPuzzle) {
  ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--seed", "5", "--count", "2", "--key",
                           "--level", "1", "--no-crossings", "--message", "Go, team!"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::string expected = Expected(5, 2, true, {model::LevelDirections(1), 1}, "Go, team!");
  EXPECT_EQ(run.out, expected);
  EXPECT_NE(expected.find("MESSAGE: GO, TEAM!\r\n"), std::string::npos);
  EXPECT_EQ(Run({"--puzzle", "SPORTS.Q_R", "--seed", "5", "--directions", "n,w"}).out,
            Expected(5, 1, false, {model::DirectionBit(4) | model::DirectionBit(2), 0}));

  // Seed 24's first placement leaves 59 cells free; a later one has room for 65 letters.
  const std::string long_message =
      "Well done, puzzlers: you found every one of the hidden sports words on this sheet!";
  ProgramResult retried =
      Run({"--puzzle", "SPORTS.Q_R", "--seed", "24", "--key", "--message", long_message});
  EXPECT_EQ(retried.status, 0) << retried.err;
  EXPECT_EQ(retried.out, Expected(24, 1, true, {}, long_message));
  EXPECT_NE(retried.out.find("MESSAGE: WELL DONE, PUZZLERS"), std::string::npos);
}

TEST_F(BatchBinaryTest, PinnedBatchesComeOutByteForByteOnStandardOutputAndInAFile) {
  // Taken from main 78b9cce, before the scan ran on bit masks and pages were streamed.
  struct Case {
    std::string list;
    std::vector<std::string> options;
    std::string pinned;
  };
  // Seed 4000000000 is above 2147483647, the largest signed 32-bit number, so this case fails if a
  // seed passes through a signed int on the way.
  const Case cases[] = {
      {"w20x10",
       {"--side", "16", "--seed", "1", "--count", "3", "--key"},
       "w20x10_side16_seed1_count3_key.txt"},
      {"w31x12", {"--seed", "7", "--count", "2"}, "w31x12_seed7_count2.txt"},
      {"w60mix",
       {"--select", "25", "--seed", "4000000000", "--count", "2", "--key"},
       "w60mix_select25_seed4000000000_count2_key.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pinned);
    const std::string file = PutBenchList(c.list);
    const std::string pinned =
        FileBytes(fs::path(QUILLORAMA_SOURCE_DIR) / "tests" / "batch" / "pinned" / c.pinned);
    // Without this, an empty pinned text would match a run that printed nothing.
    ASSERT_FALSE(pinned.empty());

    std::vector<std::string> args = {"--puzzle", file};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ProgramResult run = Run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    // Comparing inside EXPECT_TRUE keeps whole batches of pages out of the failure report, which
    // EXPECT_EQ would print in full.
    EXPECT_TRUE(run.out == pinned);
    // The same arguments run again with only the output changed, so a difference here comes from
    // the file path and not from the puzzles.
    args.insert(args.end(), {"--output", "OUT.TXT"});
    EXPECT_EQ(Run(args).status, 0);
    EXPECT_TRUE(FileBytes(dir_ / "OUT.TXT") == pinned);
  }
}

TEST_F(BatchBinaryTest, ClockSeedsAreReportedAndRebuildThePuzzles) {
  ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--count", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::smatch seeds;
  ASSERT_TRUE(std::regex_match(
      run.err, seeds, std::regex("quillorama: seed ([0-9]+)\nquillorama: seed ([0-9]+)\n")))
      << run.err;
  std::uint32_t first = static_cast<std::uint32_t>(std::stoul(seeds[1]));
  EXPECT_EQ(static_cast<std::uint32_t>(std::stoul(seeds[2])), first + 1);
  EXPECT_EQ(run.out, Expected(first, 2));

  // Sheets with their keys name each puzzle's seed once, though keys follow puzzles.
  ProgramResult pdf = Run({"--puzzle", "SPORTS.Q_R", "--count", "2", "--key", "--output", "k.pdf"});
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  ASSERT_TRUE(std::regex_match(
      pdf.err, seeds, std::regex("quillorama: seed ([0-9]+)\nquillorama: seed ([0-9]+)\n")))
      << pdf.err;
  EXPECT_EQ(std::stoul(seeds[2]), std::stoul(seeds[1]) + 1);
}

TEST_F(BatchBinaryTest, FailuresGiveOneLineAndTheirStatus) {
  std::ofstream(dir_ / "EMPTY.Q_R") << "\"x\"\r\n\"TOOLONGFORAWORD\"\r\n";
  fs::create_directory(dir_ / "FOLDER.Q_R");
  std::ofstream(dir_ / "NINE.Q_R") << "AAA,BBB,CCC,DDD,EEE,FFF,GGG,HHH,III\r\n";
  const std::string long_message(200, 'x');
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  // the lines on stderr before the usage, without the last newline
  };
  const Case cases[] = {
      {{"--puzzle", "MISSING.Q_R"}, 1, "quillorama: error 53, file not found: MISSING.Q_R"},
      {{"--puzzle", "FOLDER.Q_R"}, 1, "quillorama: error 75, file access error: FOLDER.Q_R"},
      {{"--puzzle", "EMPTY.Q_R"},
       1,
       "quillorama: skipped 2 items that are not 3 to 12 letters A to Z: X, TOOLONGFORAWORD\n"
       "quillorama: EMPTY.Q_R holds no words"},
      {{"--puzzle", "SPORTS.Q_R", "--seed", "1", "--output", "/"},
       1,
       "quillorama: error 75, file access error: /"},
      {{"--puzzle", "SPORTS.Q_R", "--seed", "1", "--message", long_message},
       1,
       "quillorama: the message does not fit: its 200 letters need more cells than the words "
       "leave free; try a larger side"},
      {{"--puzzle", "SPORTS.Q_R", "--level", "4"},
       2,
       "quillorama: --level must be a number from 1 to 3"},
      {{"--directions", "E,Q"},
       2,
       "quillorama: --directions: unknown direction 'Q'; use E, W, S, N, SE, NE, SW or NW"},
      {{"--puzzle", "SPORTS.Q_R", "--side", "9"},
       2,
       "quillorama: --side must be a number from 10 to 21 for this list"},
      {{"--puzzle", "SPORTS.Q_R", "--select", "18"},
       2,
       "quillorama: --select must be a number from 1 to 17 for this list"},
      {{"--puzzle", "SPORTS.Q_R", "--count", "0"},
       2,
       "quillorama: --count must be a number from 1 to 10000"},
      {{"--puzzle", "SPORTS.Q_R", "--seed"}, 2, "quillorama: option '--seed' needs a value"},
      {{"--quite"}, 2, "quillorama: unknown option '--quite'"},
      // PDF sheets: a puzzle out of time (on the real clock; the batch run's tests
      // give other lists on a faster one) or a file that cannot be written leaves no
      // file, and the PDF options are checked before anything is built.
      {{"--puzzle", "NINE.Q_R", "--side", "5", "--timeout", "1", "--seed", "3", "--output",
        "n.pdf"},
       1,
       "quillorama: could not place every word in 1 s; try a larger side or fewer words"},
      {{"--puzzle", "SPORTS.Q_R", "--seed", "1", "--output", "no/n.pdf"},
       1,
       "quillorama: error 53, file not found: no/n.pdf"},
      {{"--puzzle", "SPORTS.Q_R", "--output", "n.pdf", "--format", "rtf"},
       2,
       "quillorama: --format must be text or pdf"},
      {{"--puzzle", "SPORTS.Q_R", "--output", "n.pdf", "--paper", "a5"},
       2,
       "quillorama: --paper must be a4 or letter"},
      {{"--puzzle", "SPORTS.Q_R", "--output", "n.txt", "--paper", "a4"},
       2,
       "quillorama: --paper needs PDF output: --format pdf, or an --output name ending in .pdf"},
      {{"--puzzle", "SPORTS.Q_R", "--output", "n.pdf", "--format", "text", "--large-print"},
       2,
       "quillorama: --large-print needs PDF output: --format pdf, or an --output name ending in "
       ".pdf"},
      // Outside text is shown, never sent to the terminal as controls.
      {{"--puzzle", "\x1b]2;X\x07.Q_R"},
       1,
       "quillorama: error 53, file not found: \\e]2;X\\x07.Q_R"},
      {{"\x1b[2J"}, 2, "quillorama: unexpected argument '\\e[2J'"},
  };
  for (const Case& c : cases) {
    ProgramResult run = Run(c.args);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    std::string expected = c.message + "\n";
    if (c.status == 2) expected += cli::kUsageText;
    EXPECT_EQ(run.err, expected);
  }
  // Nothing was written: only the lists are in the folder, and no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4);
}

// An --output that is the word file, by any path, link or case, or any name a word
// file has, is refused before anything is written: one line, status 1.
TEST_F(BatchBinaryTest, OutputNeverReplacesAWordFile) {
  const std::string list = FileBytes(dir_ / "SPORTS.Q_R");
  // The same list under a name without the word file ending, so the refusals for it must come from
  // recognising the file and not from its name.
  fs::copy_file(dir_ / "SPORTS.Q_R", dir_ / "sports.txt");
  fs::create_symlink("sports.txt", dir_ / "link.txt");
  // A hard link has a path of its own and nothing to resolve, so comparing paths cannot find it;
  // the last case reaches the same file through the symbolic link on one side and this one on the
  // other.
  fs::create_hard_link(dir_ / "sports.txt", dir_ / "hard.txt");
  fs::create_directory(dir_ / "sub");
  // In the first case both reasons apply, and the one about the name is reported. The third names
  // a file that does not exist yet, so the ending alone is enough to refuse it.
  struct Case {
    std::string puzzle, output, why;
  } cases[] = {
      {"SPORTS.Q_R", "SPORTS.Q_R", "names a word file; puzzles are written to other names"},
      {"SPORTS.Q_R", "./sports.q_r", "names a word file; puzzles are written to other names"},
      {"SPORTS.Q_R", "sub/NEW.Q_r", "names a word file; puzzles are written to other names"},
      {"sports.txt", "sports.txt", "is the word file itself; the puzzle would replace the list"},
      {"sports.txt", "./sub/../sports.txt",
       "is the word file itself; the puzzle would replace the list"},
      {"sports.txt", "SPORTS.TXT", "is the word file itself; the puzzle would replace the list"},
      {"sports.txt", "link.txt", "is the word file itself; the puzzle would replace the list"},
      {"link.txt", "hard.txt", "is the word file itself; the puzzle would replace the list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    // With --print added, the refusal must still be the only line on stderr, so it has to come
    // before any attempt to print.
    ProgramResult run = Run({"--puzzle", c.puzzle, "--seed", "1", "--output", c.output, "--print"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillorama: --output " + c.output + " " + c.why + "\n");
    EXPECT_EQ(FileBytes(dir_ / "sports.txt"), list);
    EXPECT_EQ(FileBytes(dir_ / "SPORTS.Q_R"), list);
    // The list's bytes could survive while a rename replaced the link by a regular file, so the
    // link is checked too.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_TRUE(fs::is_empty(dir_ / "sub"));
  }
  // Another name beside the list is written as before.
  EXPECT_EQ(Run({"--puzzle", "sports.txt", "--seed", "1", "--output", "sports-puzzle.txt"}).status,
            0);
  // Expected loads SPORTS.Q_R, yet the bytes agree: the two lists are copies, and the title is the
  // base name in capitals, SPORTS for both.
  EXPECT_EQ(FileBytes(dir_ / "sports-puzzle.txt"), Expected(1));
}

TEST_F(BatchBinaryTest, PrintGoesToTheSchedulerAsOneJob) {
  e2e::PrintServer server;
  ASSERT_TRUE(server.Start());
  ProgramResult run = Run(
      {"--puzzle", "SPORTS.Q_R", "--seed", "5", "--count", "2", "--key", "--print"}, server.Env());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  // The jobs are read only after one has arrived.
  ASSERT_TRUE(server.WaitForJobs(1));
  // A vector of one element: both puzzles and their keys travel in a single job, with the same
  // bytes standard output would get.
  EXPECT_EQ(server.Jobs(), std::vector<std::string>{Expected(5, 2, true)});
  EXPECT_EQ(server.JobTitles(), std::vector<std::string>{"SPORTS"});

  // A stopped queue is a device fault, for the text layout and the PDF sheets alike.
  ASSERT_TRUE(server.Admin("cupsdisable Q"));
  // The empty entry adds no option and so prints the text layout.
  const std::vector<std::string> formats[] = {{}, {"--format", "pdf"}};
  for (const std::vector<std::string>& format : formats) {
    std::vector<std::string> args = {"--puzzle", "SPORTS.Q_R", "--seed", "5", "--print"};
    args.insert(args.end(), format.begin(), format.end());
    SCOPED_TRACE(format.empty() ? "text" : "pdf");
    ProgramResult stopped = Run(args, server.Env());
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.err, "quillorama: error 25, device fault: Q\n");
  }
}

// A scheduler that stops answering partway through a print: the run gives up and
// exits 1, and leaves no empty job in the queue. Each question waits about two
// seconds at most, on a clock three times as fast as real time; a run still going
// after 10 s is ended with status 124. One test a way of stalling, so that they run
// side by side.
class SchedulerStallTest : public BatchBinaryTest,
                           public testing::WithParamInterface<e2e::StallingScheduler::Stall> {};

TEST_P(SchedulerStallTest, PrintGivesUpSoon) {
  e2e::PrintServer server;
  ASSERT_TRUE(server.Start());
  e2e::StallingScheduler scheduler(server, GetParam());
  // timeout(1) on real time, and the fast clock through env(1) for the program alone.
  std::vector<std::string> args = {"10", "/usr/bin/env"};
  for (const std::string& entry : e2e::FastClock({}, 3)) args.push_back(entry);
  args.insert(args.end(), {QUILLORAMA_BINARY, "--puzzle", "SPORTS.Q_R", "--seed", "5", "--print"});
  ProgramResult run =
      testing_support::RunProgram("/usr/bin/timeout", args, dir_.string(), scheduler.Env());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "quillorama: error 25, device fault: Q\n");
  EXPECT_EQ(server.PendingJobs(), std::vector<std::string>{});
  EXPECT_TRUE(server.Jobs().empty());
}

using Stall = e2e::StallingScheduler::Stall;

std::string StallName(const testing::TestParamInfo<Stall>& info) {
  switch (info.param) {
    case Stall::kAfterFirstRequest:
      return "AfterThePrintersState";
    case Stall::kDocument:
      return "DocumentNeverAcknowledged";
    case Stall::kDropDocument:
      return "DroppedAtTheDocument";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Stalls, SchedulerStallTest,
                         testing::Values(Stall::kAfterFirstRequest, Stall::kDocument,
                                         Stall::kDropDocument),
                         StallName);

TEST_F(BatchBinaryTest, HelpAndVersion) {
  ProgramResult help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, cli::HelpText());
  ProgramResult version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "quillorama 7.0\n");
}

}  // namespace
