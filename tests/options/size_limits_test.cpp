// The size figures, the letter limit, the reading of number entries and the resize
// dialog.
#include "options/size_limits.h"

#include <cmath>

#include "console/screen.h"
#include "model/sizes.h"
#include "model/state.h"
#include "options/word_lists.h"
#include "widgets/state.h"

namespace {

using namespace console;
using options_test::OptionsTest;
using options_test::SetWords;
using options_test::WordsOf;
using options_test::WordsOfLengths;

// Lengths for count words: count copies of len.
std::vector<int> Same(int count, int len) { return std::vector<int>(count, len); }

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ComputeSizesTest, WorkedValuesRulesAndClamps) {
  struct Case {
    const char* what;
    std::vector<int> lengths;
    int grid_span, min_side;
  } cases[] = {
      {"1 word of 3: min raised to 3", {3}, 3, 3},
      {"10 of 6", Same(10, 6), 9, 8},
      {"38 letters, longest 8: a 9 adds 1", {8, 8, 8, 8, 6}, 10, 8},
      {"15 of 8: a 9 adds 1", Same(15, 8), 13, 12},
      {"20 of 10: a 11 adds 2, not 1", Same(20, 10), 17, 16},
      {"31 of 12: span lowered to 20, min 21", Same(31, 12), 20, 21},
      {"10 of 7: a exactly 8 adds 1", Same(10, 7), 11, 9},
      {"10 of 9: a exactly 10 adds 2", Same(10, 9), 13, 11},
      {"average 6.5 rounds to 6, so a is 7", Join(Same(5, 6), Same(5, 7)), 10, 8},
      {"span and min raised to the longest", {12, 3, 3, 3}, 12, 12},
      {"min above 21 becomes 21", Same(40, 12), 20, 21},
  };
  for (const Case& c : cases) {
    model::SetStartValues();
    SetWords(WordsOfLengths(c.lengths));
    const model::ProgramState& s = model::state();
    EXPECT_EQ(s.grid_span, c.grid_span) << c.what;
    EXPECT_EQ(s.min_side, c.min_side) << c.what;
    EXPECT_GE(s.grid_span + 1, s.min_side) << c.what;
  }
}

TEST(ComputeSizesTest, SetsTheTotalsFromThePuzzleWordsOnly) {
  model::SetStartValues();
  model::ProgramState& s = model::state();
  s.word_list[1] = "ELEPHANTINE";
  s.word_count = 1;
  s.puzzle_words[1] = "CAT";
  s.puzzle_words[2] = "HORSE";
  s.puzzle_words[3] = "STALE";  // beyond selected_count
  s.selected_count = 2;
  model::ComputeSizes();
  EXPECT_EQ(s.max_word_len, 5);
  EXPECT_EQ(s.selected_letters, 8);
  EXPECT_FLOAT_EQ(s.average_len, 4.0f);
}

TEST(ComputeSizesTest, NothingSelectedZeroesSpanAndMinOnly) {
  model::SetStartValues();
  SetWords(WordsOf(4, 9));
  model::ProgramState& s = model::state();
  s.grid_side = 14;
  s.selected_count = 0;
  model::ComputeSizes();
  EXPECT_EQ(s.min_side, 0);
  EXPECT_EQ(s.grid_span, 0);
  EXPECT_EQ(s.max_word_len, 9);
  EXPECT_EQ(s.selected_letters, 36);
  EXPECT_FLOAT_EQ(s.average_len, 9.0f);
  EXPECT_EQ(s.grid_side, 14);
}

TEST(LetterLimitTest, Boundaries) {
  struct Case {
    float average;
    int limit;
  } cases[] = {
      {0.0f, 445},
      {38.0f / 5.0f, 445},  // exactly the constant 7.6
      {7.6f, 445},
      {std::nextafter(7.6f, 8.0f), 420},
      {std::nextafter(8.0f, 0.0f), 420},
      {8.0f, 400},
      {std::nextafter(9.0f, 0.0f), 400},
      {9.0f, 375},
      {std::nextafter(10.0f, 0.0f), 375},
      {10.0f, 363},
      {12.0f, 363},
  };
  for (const Case& c : cases) {
    model::SetStartValues();
    model::state().average_len = c.average;
    model::SetLetterLimit();
    EXPECT_EQ(model::state().letter_limit, c.limit) << c.average;
  }
}

// The slash and the colon are the characters just before 0 and just after 9, which tests both ends
// of the digit check. The result -1 keeps an empty or invalid entry apart from a real 0.
TEST(EntryNumberTest, DigitsOnly) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"7", 7}, {"07", 7}, {"00", 0}, {"21", 21}, {"99", 99},
      {"", -1}, {"/", -1}, {":", -1}, {"1:", -1}, {"/5", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(options::EntryNumber(c.text), c.value) << c.text;
}

class ResizeTest : public OptionsTest {};

TEST_F(ResizeTest, RefusesOutOfRangeEntriesWith600HzAndReads07As7) {
  SetWords(WordsOf(3, 4));  // min_side 4, default side 6
  model::ProgramState& s = model::state();
  ASSERT_EQ(s.grid_span, 5);
  for (const char* typed : {"0", "00", "22", "3", ":"}) {
    Type(typed);
    Key(terminal::kEnter);
  }
  Type("07");
  Key(terminal::kEnter);
  EXPECT_FALSE(RunScript([] { options::ResizeDialog(); }));
  EXPECT_EQ(ToneHz(), (std::vector<int>{600, 600, 600, 600, 600}));
  for (const testing_support::ToneRecord& t : rec.tones) EXPECT_EQ(t.ticks, 1);
  EXPECT_EQ(s.grid_span, 6);
  EXPECT_EQ(s.grid_side, 7);
  EXPECT_TEXT(19, 7, "Enter a number between 4 and 21 to RESIZE the puzzle. <ESC> to ABORT", kBlack,
              kGrey);
  EXPECT_TEXT(19, 1, " ", kBlack, kGrey);
  EXPECT_TEXT(22, 32, "3 Adjust Size", kWhite, kRed);
  EXPECT_TEXT(23, 37, "07", kWhite, kBlack);
}

TEST_F(ResizeTest, TheLongestWordIsTheSmallestSideAccepted) {
  // With nothing selected min_side is 0, yet the last longest word still bounds.
  struct Case {
    bool nothing_selected;
    const char* too_small;
    const char* prompt;
  } cases[] = {
      {false, "11", "Enter a number between 12 and 21 to"},
      {true, "5", "Enter a number between 0 and 21 to"},
  };
  for (const Case& c : cases) {
    testing_support::ResetStates();
    rec.tones.clear();
    SetWords(WordsOfLengths({12, 3}));
    model::ProgramState& s = model::state();
    if (c.nothing_selected) {
      s.selected_count = 0;
      model::ComputeSizes();  // min_side 0, max_word_len kept at 12
    }
    Type(c.too_small);
    Key(terminal::kEnter);
    Type("12");
    Key(terminal::kEnter);
    EXPECT_FALSE(RunScript([] { options::ResizeDialog(); })) << c.prompt;
    EXPECT_EQ(ToneHz(), std::vector<int>{600}) << c.prompt;
    EXPECT_EQ(s.grid_side, 12) << c.prompt;
    EXPECT_EQ(s.grid_span, 11) << c.prompt;
    EXPECT_TEXT(19, 7, c.prompt, kBlack, kGrey);
  }
}

TEST_F(ResizeTest, EscOrAnEmptyEntryLeavesTheSizeAlone) {
  for (char key : {terminal::kEsc, terminal::kEnter}) {
    testing_support::ResetStates();
    SetWords(WordsOf(10, 6));
    Type("1");
    Key(terminal::kBackspace);
    Key(key);
    EXPECT_FALSE(RunScript([] { options::ResizeDialog(); }));
    EXPECT_EQ(model::state().grid_span, 9);
    EXPECT_EQ(widgets::state().abort_flag, 1);
  }
  EXPECT_TRUE(rec.tones.empty());
}

TEST_F(ResizeTest, MinSide21RefusesAndWaitsForAKey) {
  SetWords(WordsOf(31, 12));
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();
  Type("5");
  EXPECT_FALSE(RunScript([] { options::ResizeDialog(); }));
  EXPECT_TRUE(rec.script_done());
  EXPECT_EQ(rec.tones, (std::vector<testing_support::ToneRecord>{{350, 1}}));
  EXPECT_TEXT(19, 12, " Too too many words to resize puzzle, Please press any key ", kBlack, kGrey);
  EXPECT_EQ(s.grid_span, 20);
  EXPECT_EQ(d.entry_text, "");  // no entry field ran
}

}  // namespace
