// Marking words on the grid and matching them, through the play loop.
#include "play/marking.h"

#include "console/screen.h"
#include "play/puzzle_fixture.h"
#include "play/puzzle_screen.h"
#include "play/state.h"

namespace {

using namespace console;
using testing_support::PuzzleTest;

const std::vector<testing_support::ToneRecord> kMatch = {{850, 2}, {80, 2}, {460, 2}};
const std::vector<testing_support::ToneRecord> kMiss = {{90, 3}, {40, 1}};

std::vector<testing_support::ToneRecord> Tones(
    std::initializer_list<std::vector<testing_support::ToneRecord>> parts) {
  std::vector<testing_support::ToneRecord> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class MarkingTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    SetUpAnimals();
  }
};

TEST_F(MarkingTest, ForwardWordWinsOverTheBackwardOne) {
  // T A B reads TAB forwards and BAT backwards; both are listed.
  Play(" RR\r");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  play::PlayState& s = play::state();
  EXPECT_EQ(backend.tones, Tones({{{300, 1}}, kMatch}));
  EXPECT_EQ(s.matched_word, "TAB");
  EXPECT_EQ(s.words_to_find[5], "");
  EXPECT_EQ(s.words_to_find[1], "BAT");
  EXPECT_TEXT(14, 43, "TAB", kGrey, kBlack);
  EXPECT_TEXT(10, 43, "BAT", kLightCyan, kBlack);
  EXPECT_TRUE(Cells(0, 0, 0, 1, "TAB", kBlack, kGrey));
  EXPECT_TEXT(1, 63, "WORDS FOUND : 1 ", kWhite, kRed);
  EXPECT_EQ(s.sel_count, 0);
  EXPECT_EQ(s.sel_letters, "");
  EXPECT_EQ(s.sel_reversed, "");
  EXPECT_TRUE(Cursor().shown);
}

TEST_F(MarkingTest, SelectingFromTheLastLetterMatchesReversed) {
  // From the T of CAT upwards: TAC, read backwards CAT.
  Play("DDRRRR UU\r");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(play::state().matched_word, "CAT");
  EXPECT_TEXT(11, 43, "CAT", kGrey, kBlack);
  EXPECT_TRUE(Cells(0, 4, 1, 0, "CAT", kBlack, kGrey));
  EXPECT_EQ(backend.tones, Tones({{{300, 1}}, kMatch}));
}

TEST_F(MarkingTest, AFoundWordNeverMatchesAgain) {
  Play("DD RR\r");  // DOG
  Play("LL RR\r");  // DOG again
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(backend.tones, Tones({{{300, 1}}, kMatch, {{300, 1}}, kMiss}));
  EXPECT_EQ(play::state().words_found, 1);
  EXPECT_TEXT(1, 63, "WORDS FOUND : 1 ", kWhite, kRed);
  EXPECT_TEXT(12, 43, "DOG", kGrey, kBlack);
  EXPECT_TRUE(Cells(2, 0, 0, 1, "DOG", kBlack, kGrey));
}

TEST_F(MarkingTest, AFoundLetterCrossedByAMissAndByAMatch) {
  // After CAT down the fifth column: E, then the found A, marked on; then ended as a
  // miss; then as a match.
  struct Run {
    int r, c, dr, dc;
    const char* letters;
    int fg, bg;
  };
  struct Case {
    const char* keys;
    std::vector<Run> runs;
    int found;
  } cases[] = {
      {"UL R", {{1, 3, 0, 1, "EA", kWhite, kBlack}}, 1},
      {"UL R\r", {{1, 3, 0, 1, "E", kGreen, kBlack}, {1, 4, 0, 1, "A", kBlack, kGrey}}, 1},
      {"UL RR\r", {{1, 3, 0, 1, "EAR", kBlack, kGrey}, {0, 4, 1, 0, "CAT", kBlack, kGrey}}, 2},
  };
  for (const Case& c : cases) {
    Restart();
    Play("RRRR DD\r");
    Play(c.keys);
    EXPECT_TRUE(RunScript(play::RunPuzzleScreen)) << c.keys;
    for (const Run& run : c.runs) {
      EXPECT_TRUE(Cells(run.r, run.c, run.dr, run.dc, run.letters, run.fg, run.bg)) << c.keys;
    }
    EXPECT_EQ(play::state().words_found, c.found) << c.keys;
  }
}

TEST_F(MarkingTest, ACellOffTheLineWaitsUntilTheCursorIsBackOnIt) {
  Play(" RRD9");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(backend.tones, Tones({{{350, 1}}}));
  play::PlayState& s = play::state();
  EXPECT_EQ(s.sel_letters, "TABQ");
  EXPECT_EQ(s.sel_reversed, "QBAT");
  EXPECT_TRUE(Cells(0, 0, 0, 1, "TABQ", kWhite, kBlack));
  EXPECT_TRUE(Cells(1, 2, 0, 1, "P", kGreen, kBlack));
  EXPECT_EQ(s.sel_attrs[1], kGreen);
}

TEST_F(MarkingTest, ASecondCellNotNextToTheFirstIsRefused) {
  play::PlayState& s = play::state();
  s.cursor_row = RowOf(0);
  s.cursor_col = ColOf(0);
  play::ExtendSelection();
  struct Case {
    int r, c;
  };
  for (Case c : {Case{0, 2}, Case{2, 0}, Case{2, 2}}) {
    s.cursor_row = RowOf(c.r);
    s.cursor_col = ColOf(c.c);
    play::ExtendSelection();
    EXPECT_EQ(backend.tones.back(), (testing_support::ToneRecord{250, 1}));
    EXPECT_EQ(s.sel_count, 1);
  }
  EXPECT_EQ(backend.tones.size(), 3u);
  EXPECT_TRUE(Cells(0, 2, 0, 1, "B", kGreen, kBlack));
}

TEST_F(MarkingTest, TwelveLettersAtMost) {
  std::string rows[21];
  for (int r = 0; r < 21; ++r) {
    for (int c = 0; c < 21; ++c) rows[r] += static_cast<char>('a' + (r + c) % 26);
  }
  SetUpPuzzle({std::begin(rows), std::end(rows)}, {"ZZZ"});
  Play(" " + std::string(13, 'R'));
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_TRUE(backend.tones.empty());
  EXPECT_EQ(play::state().sel_letters, "ABCDEFGHIJKL");
  EXPECT_TRUE(Cells(0, 0, 0, 1, "ABCDEFGHIJKL", kWhite, kBlack));
  EXPECT_TRUE(Cells(0, 12, 0, 1, "MN", kGreen, kBlack));

  // The ENTER that ends a full selection sounds only the result.
  Restart();
  SetUpPuzzle({std::begin(rows), std::end(rows)}, {"ZZZ"});
  Play(" " + std::string(13, 'R') + "\r");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(backend.tones, kMiss);
  EXPECT_TRUE(Cells(0, 0, 0, 1, "ABCDEFGHIJKLMN", kGreen, kBlack));
}

TEST_F(MarkingTest, EnterWithoutASelectionOnlySoundsTheMiss) {
  Play("R\r");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  // No 300 Hz tone comes first, since there is no open selection to end.
  EXPECT_EQ(backend.tones, kMiss);
  EXPECT_TRUE(Cells(0, 0, 0, 1, "TABQCZ", kGreen, kBlack));
}

TEST_F(MarkingTest, ASelectionLeftByAnEarlierPuzzleDoesNotShapeTheNext) {
  // The last puzzle was left while marking: its last cell and step are still set.
  play::PlayState& s = play::state();
  s.sel_last_row = RowOf(0);
  s.sel_last_col = ColOf(0);
  s.sel_step_row = 0;
  s.sel_step_col = 4;
  Play(" RR\r");
  EXPECT_TRUE(RunScript(play::RunPuzzleScreen));
  EXPECT_EQ(s.matched_word, "TAB");
}

}  // namespace
