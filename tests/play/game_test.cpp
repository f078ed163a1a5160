// The game beyond one sitting on the scripted backend: a saved game resumed onto the
// screen and saved again unchanged, the clock that stops for help, hints, and a
// solved puzzle's best time and removed save.
#include <filesystem>

#include "console/events.h"
#include "console/screen.h"
#include "files/disk_test.h"
#include "model/state.h"
#include "play/game_clock.h"
#include "play/game_files.h"
#include "play/puzzle_fixture.h"
#include "play/puzzle_screen.h"
#include "play/resume.h"
#include "play/state.h"

namespace {

using namespace console;
using testing_support::PuzzleTest;
using testing_support::TextAt;

class GameTest : public testing_support::DiskTestOn<PuzzleTest> {
 protected:
  play::PlayState& p = play::state();
  void SetUp() override {
    DiskTestOn::SetUp();
    p.state_folder = (std::filesystem::current_path() / "state" / "quillorama").string();
  }
  // A 5x5 grid: CAT across the top row, TO down-left from its T (found), DOG up the
  // last column; the rest filler. Hidden in that order.
  static play::SavedGame Game() {
    play::SavedGame g;
    g.list_name = "ANIMALS ";
    g.width = g.height = 5;
    g.rows = {"CATKG", "LOMNO", "PQRSD", "UVWXY", "ZABCE"};
    g.marks = {"wwwfw", "fwffw", "ffffw", "fffff", "fffff"};
    g.words = {{"CAT", 0, 0, 7, false}, {"TO", 0, 2, 3, true}, {"DOG", 2, 4, 4, false}};
    g.seconds = 42;
    return g;
  }
  // Resumes g; true when the puzzle screen returned before the script ran out.
  bool Resume(const play::SavedGame& g) {
    return !RunScript([&] { play::ResumePuzzle(g); });
  }
};

TEST_F(GameTest, AResumedPuzzleShowsAsLeftAndSavesBackTheSame) {
  play::SavedGame g = Game();
  Key(terminal::kEsc);
  Key('Y');
  EXPECT_TRUE(Resume(g));
  EXPECT_TRUE(Cells(0, 0, 0, 1, "CA", kGreen, kBlack));
  EXPECT_TRUE(Cells(0, 2, 1, -1, "TO", kBlack, kGrey));
  EXPECT_TRUE(Cells(2, 4, -1, 0, "DOG", kGreen, kBlack));
  EXPECT_TEXT(1, 63, "WORDS FOUND : 1 ", kWhite, kRed);
  EXPECT_TEXT(1, 12, "PUZZLE : ANIMALS ", kYellow, kRed);
  EXPECT_TEXT(12, 43, "TO", kGrey, kBlack);
  EXPECT_TEXT(10, 43, "CAT", kLightCyan, kBlack);
  play::FoundSave saved = play::ReadSave();
  ASSERT_EQ(saved.status, play::SaveStatus::kGood);
  EXPECT_EQ(saved.game, g);
}

TEST_F(GameTest, TheClockRunsOnlyWhileThePuzzleIsPlayed) {
  p.show_clock = 1;
  Extended(terminal::kScanF1, 3.2);  // 3.2 s of play, then help
  Key('x', 10);                      // 10 s of help, not counted
  Key(terminal::kEsc, 2.5);          // 2.5 s more
  Key('Y');
  EXPECT_TRUE(Resume(Game()));
  EXPECT_EQ(play::ClockSeconds(), 42 + 5);
  EXPECT_EQ(TextAt(0, 1, 1, 10), "TIME 0:47 ");
  EXPECT_EQ(play::ReadSave().game.seconds, 47);
}

TEST_F(GameTest, F2LightsTheFirstLetterOfTheNextWordToFind) {
  Extended(terminal::kScanF2);
  Extended(terminal::kScanF2, 0.5);
  EXPECT_FALSE(Resume(Game()));
  // CAT first, then DOG; TO is found and passed by; CAT's C is back as it was.
  EXPECT_TRUE(Cells(2, 4, 0, 0, "D", kYellow + 16, kRed));
  EXPECT_TRUE(Cells(0, 0, 0, 0, "C", kGreen, kBlack));
  EXPECT_EQ(p.hints, 2);
  ASSERT_GE(backend.tones.size(), 2u);
  EXPECT_EQ(backend.tones.back().hz, 880);
  EXPECT_EQ(play::ReadSave().status, play::SaveStatus::kNone);
}

TEST_F(GameTest, HintsAfterAResumeGoOnPastTheWordsHintedBefore) {
  play::SavedGame g = Game();
  g.hints = 1;  // CAT was hinted before the puzzle was left
  Extended(terminal::kScanF2);
  EXPECT_FALSE(Resume(g));
  EXPECT_TRUE(Cells(2, 4, 0, 0, "D", kYellow + 16, kRed));
  EXPECT_EQ(p.hints, 2);
}

TEST_F(GameTest, AHintKeepsTheSelectionInProgress) {
  Play(" R");  // C and A of CAT marked
  Extended(terminal::kScanF2, 0.5);
  Play("R\r");  // T, and CAT is checked
  EXPECT_FALSE(Resume(Game()));
  EXPECT_EQ(p.words_found, 2);
  EXPECT_TRUE(Cells(0, 0, 0, 1, "CAT", kBlack, kGrey));
}

TEST_F(GameTest, ASolvedPuzzleKeepsItsBestTimeUnlessHelped) {
  for (bool helped : {false, true}) {
    SCOPED_TRACE(helped);
    play::SavedGame g = Game();
    g.hints = helped ? 1 : 0;
    g.seconds = helped ? 10 : 42;
    Play(" RR\r");        // CAT from the cursor's first cell
    Play("RRRRDD UU\r");  // DOG up the last column
    Key('x', 1);          // ends the letter rain
    EXPECT_TRUE(Resume(g));
    EXPECT_EQ(play::ReadSave().status, play::SaveStatus::kNone);
    play::BestTimes table = play::ReadBestTimes();
    EXPECT_EQ(play::BestSeconds(table, {"ANIMALS ", 5, 5, {}}), 42);
    EXPECT_NE(TextAt(0, 17, 43, 38).find(helped ? "HELP WAS USED" : "A NEW BEST TIME !"),
              std::string::npos);
    EXPECT_NE(TextAt(0, 15, 43, 38).find("TIME 0:" + std::to_string(g.seconds) + "   BEST 0:42"),
              std::string::npos)
        << TextAt(0, 15, 43, 38);
  }
}

}  // namespace
