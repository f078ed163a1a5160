// The batch run in the test process, on the capturing device: the whole output as one
// printer job, and a refusing printer as one line, status 1 and no job.
#include "batch/batch_run.h"

#include <cairo.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>

#include "batch/batch_pages.h"
#include "batch/batch_puzzle.h"
#include "cli/command_line.h"
#include "devices/errors.h"
#include "files/disk_test.h"
#include "model/directions.h"
#include "model/state.h"
#include "model/word_file.h"

// Set by a test: the next page a sheet shows first puts its cairo context into an
// error, as a failed drawing step would.
bool g_break_next_page = false;

// Stands in for cairo's own, which it calls after the error (if any) is put in.
extern "C" void cairo_show_page(cairo_t* cr) {
  if (g_break_next_page) {
    g_break_next_page = false;
    cairo_restore(cr);  // without a save: CAIRO_STATUS_INVALID_RESTORE
  }
  using ShowPage = void (*)(cairo_t*);
  reinterpret_cast<ShowPage>(::dlsym(RTLD_NEXT, "cairo_show_page"))(cr);
}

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
    int status = batch::RunBatch(options_, cli::ReportUsageError);
    err_ = testing::internal::GetCapturedStderr();
    return status;
  }

  batch::BatchOptions options_;
  std::string err_;
};

// Readings of the batch clock, which a build reads at its start and at each key poll,
// on any of the run's workers.
std::atomic<int> clock_readings = 0;
double CountingClock() {
  ++clock_readings;
  return 0;
}

TEST_F(BatchRunTest, KeyPagesUseThePuzzlesBuiltForTheirPuzzlePages) {
  // A PDF with its keys reads the clock exactly as often as the same PDF without:
  // no puzzle is built a second time for its key.
  options_.format = batch::Format::kPdf;
  options_.output = "sheets.pdf";
  batch::SetBatchClock(CountingClock);
  std::array<int, 2> readings{};
  for (bool key : {false, true}) {
    options_.key = key;
    clock_readings = 0;
    EXPECT_EQ(Run(), 0) << err_;
    readings[key] = clock_readings;
  }
  batch::SetBatchClock(nullptr);
  EXPECT_GT(readings[0], options_.count);
  EXPECT_EQ(readings[1], readings[0]);
}

TEST_F(BatchRunTest, PrintSendsEverythingAsOneJob) {
  options_.print = true;
  EXPECT_EQ(Run(), 0) << err_;
  ASSERT_EQ(devices.Jobs().size(), 1u);
  EXPECT_EQ(devices.Jobs()[0], Expected());
  EXPECT_EQ(devices.printouts()[0].title, "WEATHER");  // without the name's padding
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

// Items the list leaves out are named on stderr, a line for each kind; the puzzle
// and the exit status are as without them.
TEST_F(BatchRunTest, SkippedItemsGetALineForEachKind) {
  std::string many;  // 62 words, six misfits among them
  for (int i = 0; i < 62; ++i)
    many += std::string{'W', char('A' + i / 26), char('A' + i % 26)} + ",";
  many += "\r\n1,2,\"3\r\n\",  4\t,5,\"a very long item that never seems to end\"\r\n";
  struct Case {
    std::string bytes;
    std::string err;
  } cases[] = {
      {"\"CAT\"\r\n\"DOG\"\r\n\r\n\"EMU\"\r\n", ""},
      // An ASCII list keeps today's lines.
      {many + "WAA\r\n",
       "quillorama: skipped 6 items that are not 3 to 12 letters A to Z: 1, 2, 3, 4, 5, ...\n"
       "quillorama: skipped 1 repeated word: WAA\n"
       "quillorama: skipped 2 words past the 60th: WCI, WCJ\n"},
      // A list beyond ASCII is read as words of a language (here the generic one):
      // CAFÉ is kept and each skipped item says why.
      {"\"ice cream\"\r\n\"T-Rex\"\r\n\"café\"\r\ncat\r\nCAT\r\ndog\r\nDOG\r\nemu\r\n",
       "quillorama: skipped 2 items that are no words: ICE CREAM (has a blank inside), T-REX "
       "(has '-', which is not a letter)\n"
       "quillorama: skipped 2 repeated words: CAT, DOG\n"},
      // Names are cut after 24 bytes, never inside a character.
      {"éa\r\nA very long item that never ends\r\nmeeé,x\x01\r\naéééééééééééé\r\nCAT,DOG,EMU",
       "quillorama: skipped 4 items that are no words: ÉA (has 2 letters, fewer than 3), "
       "A VERY LONG ITEM THAT NE... (has a blank inside), X (has '\\x01', which is not a "
       "letter), AÉÉÉÉÉÉÉÉÉÉÉ... (has 13 letters, more than 12)\n"},
      // The division sign shares its lead byte with the small accented letters.
      {"3÷4\r\nCAT,DOG,EMU",
       "quillorama: skipped 1 item that is no word: 3÷4 (has '3', which is not a letter)\n"},
      // A control character that is no blank (here the C1 CSI) is shown as an escape.
      {"a\xc2\x9b"
       "2J\r\nCAT,DOG,EMU",
       "quillorama: skipped 1 item that is no word: A\\xc2\\x9b2J (has '\\xc2\\x9b', which is "
       "not a letter)\n"},
  };
  options_.count = 1;
  options_.output = "OUT.TXT";
  for (const Case& c : cases) {
    Put("LIST.Q_R", c.bytes);
    options_.puzzle = "LIST.Q_R";
    EXPECT_EQ(Run(), 0) << err_;
    EXPECT_EQ(err_, c.err);
    EXPECT_EQ(Get("OUT.TXT"), Expected());
  }
}

// A drawing step cairo refused ends the run with cairo's reason, and no file.
TEST_F(BatchRunTest, ACairoErrorOnAPageFailsTheSheets) {
  options_.format = batch::Format::kPdf;
  options_.output = "CLASS.PDF";
  g_break_next_page = true;
  EXPECT_EQ(Run(), 1);
  EXPECT_FALSE(g_break_next_page);
  EXPECT_EQ(err_,
            "quillorama: cannot make the PDF: cairo_restore() without matching cairo_save()\n");
  EXPECT_FALSE(fs::exists("CLASS.PDF"));
}

// A clock a tenth of a second further on at every reading.
double RacingClock() {
  static double seconds = 0;
  return seconds += 0.1;
}

// Words that never all fit, by their letters or by the directions of the rules, end
// the run once the time allowed is up on the run's clock: one line, status 1, no file.
TEST_F(BatchRunTest, OutOfTimeIsOneLineAndNoFile) {
  Put("NINE.Q_R", "AAA,BBB,CCC,DDD,EEE,FFF,GGG,HHH,III\r\n");
  Put("FIVE.Q_R", "ABCDE\r\n");
  const struct {
    const char* list;
    int level;  // 0 for every direction
  } cases[] = {{"NINE.Q_R", 0}, {"FIVE.Q_R", 1}};
  batch::SetBatchClock(RacingClock);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    model::SetStartRules({c.level ? model::LevelDirections(c.level) : model::kAllDirections, 0});
    options_ = {};
    options_.puzzle = c.list;
    options_.side = 5;
    options_.timeout = 2;
    options_.seeded = true;
    options_.output = "OUT.TXT";
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(err_,
              "quillorama: could not place every word in 2 s; try a larger side or fewer words\n");
    EXPECT_FALSE(fs::exists("OUT.TXT"));
  }
  model::SetStartRules({});
  batch::SetBatchClock(nullptr);
}

TEST_F(BatchRunTest, ARefusingPrinterEndsWithOneLineAndNoJob) {
  options_.print = true;
  devices.FailPrinterLines(devices::kErrDeviceFault, 1);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(err_, "quillorama: error 25, device fault: printer\n");
  EXPECT_TRUE(devices.Jobs().empty());
}

TEST(TitleName, TheListingFieldOrTheBaseNameUpperCased) {
  EXPECT_EQ(batch::TitleName("ANIMALS.Q_R"), "ANIMALS ");
  EXPECT_EQ(batch::TitleName("lists/kitchen.q_r"), "KITCHEN ");
  EXPECT_EQ(batch::TitleName("/tmp/a.txt"), "A       ");
  EXPECT_EQ(batch::TitleName("Year-5 words.q_r"), "YEAR-5 WORDS");
  EXPECT_EQ(batch::TitleName("my_list"), "MY_LIST ");
}

}  // namespace
