// The generation run on the scripted backend: the progress panel, the clock, the
// disguise, the completion signal and announcement, the user break, and the fair
// placement's redrawn filler on the screen.
#include "generate/generation_run.h"

#include "console/events.h"
#include "console/random.h"
#include "console/screen.h"
#include "devices/errors.h"
#include "files/error_handler.h"
#include "generate/progress_panel.h"
#include "generate/state.h"
#include "generate_fixture.h"
#include "model/directions.h"
#include "model/fair_placement.h"
#include "model/letter_table.h"
#include "model/placement.h"
#include "model/puzzle.h"
#include "play/puzzle_screen.h"

namespace {

using namespace console;
using generate_test::FindWord;
using generate_test::GridRows;
using generate_test::SetWords;
using testing_support::ScreenTest;
using testing_support::TextAt;

class GenerationRunTest : public ScreenTest {
 protected:
  model::ProgramState& s = model::state();
  generate::BuildState& b = generate::state();

  void ThreeWords() {
    s.file_name = "NEW FILE";
    SetWords({"CAT", "DOG", "HORSE"}, 6);
  }
  // Four words without a common letter never fit a side of 3: only ESC ends the run.
  void NeverFits() { SetWords({"ABC", "DEF", "GHI", "JKL"}, 3); }
};

int f1_presses = 0;
void CountF1() { ++f1_presses; }

TEST_F(GenerationRunTest, PanelFiguresAndTheFinishedGrid) {
  ThreeWords();
  ASSERT_TRUE(generate::BuildPuzzle());

  EXPECT_EQ(ReadChar(2, 45), 201);
  EXPECT_EQ(ReadAttribute(2, 45), Attribute(kYellow, kRed));
  EXPECT_TEXT(3, 51, "QUILLORAMA <|> NEW FILE", kYellow, kRed);
  EXPECT_TEXT(7, 46, "Puzzle Size :  6 x 6  =  36 ", kLightCyan, kBlack);
  EXPECT_TEXT(9, 46, "Total No. of Words to Find  3 ", kLightCyan, kBlack);
  EXPECT_TEXT(11, 45, "Total Characters to be Found  11 ", kLightCyan, kBlack);
  EXPECT_TEXT(14, 58, "CHECKING", kLightCyan, kBlack);
  EXPECT_TEXT(16, 54, "DOG            3 ", kYellow, kBlack);
  EXPECT_TEXT(19, 48, "TIME : ", kLightMagenta, kBlack);
  EXPECT_TEXT(19, 58, " Mins.", kLightMagenta, kBlack);
  EXPECT_TEXT(19, 69, "secs", kLightMagenta, kBlack);
  EXPECT_TEXT(21, 52, " < ESC > TO ABORT ", kYellow, kRed);
  EXPECT_TEXT(23, 28, " Quillorama puzzle sorted ok. ", kWhite, kRed);
  EXPECT_FALSE(Cursor().shown);

  // The grid in green at rows 8..13, screen columns 15..25, every word in it.
  std::vector<std::string> rows = GridRows();
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      EXPECT_TEXT(8 + r, 15 + 2 * c, std::string(1, rows[r][c]), kGreen, kBlack);
    }
  }
  for (const char* w : {"CAT", "DOG", "HORSE"}) EXPECT_FALSE(FindWord(w).empty()) << w;

  // The signal's thirteen ticks and the pause pass with the clock held.
  EXPECT_EQ(b.clock_seconds, 0);
  EXPECT_TEXT(19, 55, "   ", kBlack, kBlack);
  ASSERT_EQ(backend.tones.size(), 13u);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(backend.tones[i], (testing_support::ToneRecord{200 + 55 * i, 1}));
  for (int i = 0; i < 6; ++i) {
    int hz = 150 + 85 * i;
    EXPECT_TRUE(backend.tones[7 + i].hz == hz || backend.tones[7 + i].hz == hz + 1) << hz;
    EXPECT_EQ(backend.tones[7 + i].ticks, 1);
  }
}

TEST_F(GenerationRunTest, EveryPassStartsFromADottedGridAndTheFirstWord) {
  // Letters of an earlier pass on the screen; ESC, typed ahead, is read at the first
  // candidate, so the new pass writes nothing over its empty grid.
  ThreeWords();
  model::PreparePuzzle(s);
  generate::DrawProgressPanel();
  SetColours(kGreen, kBlack);
  for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
    for (int k = s.grid_left; k <= s.grid_right; ++k) WriteAt(y, 2 * k - 1, "Q");
  }
  WriteAt(16, 54, "CAT            3 ");
  Key(terminal::kEsc);
  Tone(100, 1);
  generate::BuildView view;
  model::Placer placer(s.grid, s.hidden, s.rules, console::Generator(), view);
  EXPECT_EQ(placer.PlaceWithPasses(s.attempt_budget), model::PassResult::kBreak);
  for (int y = 8; y <= 13; ++y) {
    for (int col = 15; col <= 25; col += 2) EXPECT_TEXT(y, col, ".", kWhite, kBlack);
  }
  EXPECT_TEXT(16, 54, "HORSE          1 ", kYellow, kBlack);
}

TEST_F(GenerationRunTest, TheWordLineShowsAWordBeyondAToZAsItsLetters) {
  // One cell a letter, as the grid shows it, not a cell for each byte of its UTF-8.
  SetWords({"NIÑO", "CAT"}, 6);
  model::PreparePuzzle(s);
  generate::DrawProgressPanel();
  generate::ShowWordLine(1);
  EXPECT_EQ(TextAt(16, 54, 6), model::CodeText("NIÑO") + "  ");
}

TEST_F(GenerationRunTest, EachRunSeedsFromTheClock) {
  ThreeWords();
  SeedRandom(1);
  generate::BuildPuzzle();
  std::vector<std::string> first = GridRows();
  backend.set_now(36000.0);
  SeedRandom(2);
  generate::BuildPuzzle();
  EXPECT_EQ(GridRows(), first);
  backend.set_now(40000.0);
  generate::BuildPuzzle();
  EXPECT_NE(GridRows(), first);
}

TEST_F(GenerationRunTest, ClockRunsWhileAWordIsSoughtAndStopsAtTheBreak) {
  NeverFits();
  backend.set_poll_cost(0.02);
  Key(terminal::kEsc, 3.5);
  EXPECT_FALSE(generate::BuildPuzzle());
  EXPECT_EQ(b.clock_seconds, 3);
  EXPECT_EQ(b.clock_minutes, 0);
}

TEST_F(GenerationRunTest, ClockRunsOnWhileNoDirectionOfTheSetHoldsAWord) {
  // Across and down, HORSE needs a side of six.
  SetWords({"CAT", "HORSE"}, 5);
  s.rules.directions = model::LevelDirections(1);
  backend.set_poll_cost(0.02);
  Key(terminal::kEsc, 3.5);
  EXPECT_FALSE(generate::BuildPuzzle());
  EXPECT_EQ(b.clock_seconds, 3);
  EXPECT_EQ(TextAt(1, 1, 11), "USER BREAK ");
}

TEST_F(GenerationRunTest, ClockTickCountsMinutesOnPastAnHour) {
  b.clock_seconds = 59;
  b.clock_minutes = 60;
  SetColours(kYellow, kBlack);
  generate::ClockTick();
  EXPECT_EQ(b.clock_minutes, 61);
  EXPECT_EQ(b.clock_seconds, 0);
  EXPECT_TEXT(19, 55, " 61 ", kLightRed, kBlack);
  EXPECT_TEXT(19, 65, " 0 ", kLightRed, kBlack);
}

TEST_F(GenerationRunTest, DisguisedGridShowsDigitsUntilTheAnnouncement) {
  ThreeWords();
  s.disguise_on = 1;
  ASSERT_TRUE(generate::BuildPuzzle());
  std::vector<std::string> rows = GridRows();
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      // Shown while the announcement paused: the code's last digit.
      EXPECT_EQ(backend.last_frame[7 + r][14 + 2 * c].ch, '0' + rows[r][c] % 10);
      EXPECT_TEXT(8 + r, 15 + 2 * c, std::string(1, rows[r][c]), kGreen, kBlack);
    }
    EXPECT_TEXT(8 + r, 26, "  ", kGreen, kBlack);
  }
  EXPECT_EQ(generate::CellGlyph('A'), '5');
  EXPECT_EQ(generate::CellGlyph('Z'), '0');
}

TEST_F(GenerationRunTest, UserBreakBeepsClearsAndPauses) {
  NeverFits();
  f1_presses = 0;
  SetKeyTrap(terminal::kScanF1, CountF1);
  KeyTrapOn(terminal::kScanF1);
  backend.set_poll_cost(0.01);
  Type("q");
  Extended(terminal::kScanF1, 0.1);
  Key(terminal::kEsc, 0.1);
  double start = backend.Now();
  EXPECT_FALSE(generate::BuildPuzzle());
  EXPECT_EQ(f1_presses, 0);
  EXPECT_EQ(backend.beeps, 1);
  EXPECT_TEXT(1, 1, "USER BREAK ", kGreen, kBlack);
  EXPECT_EQ(TextAt(3, 51, 23), std::string(23, ' '));
  EXPECT_EQ(TextAt(10, 19, 5), std::string(5, ' '));
  EXPECT_GE(backend.Now() - start, 1.2);
  EXPECT_EQ(PollKeyNow(), "");
}

// A build leaves the clock's trap held and soon overdue. Every dialog of the puzzle
// screen runs inside a trap handler, where no event may run: each must still sleep
// until its next key. A wait of about a frame reads the backend twice (the wait and
// the drain after it), some 125 times a second; a wait that does not block reads it
// at every turn, here once per virtual millisecond.
TEST_F(GenerationRunTest, DialogsAfterABuildSleepBetweenKeys) {
  struct Case {
    const char* dialog;
    int scan;          // the function key that opens it
    const char* keys;  // typed gap seconds apart
    double gap;
    bool printer_off;  // every printer line fails with the printer switched off
  } cases[] = {
      {"print prompt", terminal::kScanF4, "xxxxxx", 0.5, false},
      {"switched-off printer message", terminal::kScanF4, "\rxxxxxx", 0.5, true},
      {"text file name", terminal::kScanF5, "A\bA\bA\b", 0.5, false},
      {"help page", terminal::kScanF1, "x", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    backend = testing_support::ScriptedBackend();
    SetUp();
    SetErrorHandler(files::ErrorHandler);
    if (c.printer_off) devices.FailPrinterLines(devices::kErrDeviceFault, 1000);
    backend.set_poll_cost(0.001);
    ThreeWords();
    ASSERT_TRUE(generate::BuildPuzzle());
    Extended(c.scan, 0.5);
    for (const char* k = c.keys; *k; ++k) Key(*k, c.gap);
    int reads = backend.reads;
    double start = backend.Now();
    EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
    double seconds = backend.Now() - start;
    EXPECT_GE(seconds, c.gap * static_cast<double>(std::char_traits<char>::length(c.keys)));
    EXPECT_LT((backend.reads - reads) / seconds, 300);
  }
}

// Under the fair placement every build of a crowded small list shows on the screen
// the grid it holds, filler drawn again included, and no word reads twice in it.
TEST_F(GenerationRunTest, FairBuildsShowTheirRedrawnFiller) {
  for (int build = 0; build < 40; ++build) {
    SetWords({"ANT", "BEE", "CAT", "DOG", "EEL", "EMU", "GNU"}, 5);
    s.rules.balanced = 1;
    ASSERT_TRUE(generate::BuildPuzzle());
    std::vector<std::string> rows = GridRows();
    for (int r = 0; r < 5; ++r) {
      for (int c = 0; c < 5; ++c) {
        ASSERT_EQ(ReadChar(s.grid_top + r, 2 * (s.grid_left + c) - 1), rows[r][c])
            << "build " << build << " cell " << r << "," << c;
      }
    }
    for (int w = 1; w <= s.hidden.count; ++w) {
      EXPECT_EQ(model::Readings(rows, s.hidden.words[w]).size(), 1u) << s.hidden.words[w];
    }
  }
}

}  // namespace
