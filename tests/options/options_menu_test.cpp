// The options menu and its status panel: texts and colours at their places, the
// greying of the items, the warnings and what each key leads to.
#include "options/options_menu.h"

#include "console/screen.h"
#include "model/state.h"
#include "options/status_panel.h"
#include "options/word_lists.h"
#include "widgets/state.h"

namespace {

using namespace console;
using options_test::MakeWord;
using options_test::OptionsTest;
using options_test::SetWords;
using options_test::WordsOf;

class OptionsMenuTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    model::CreateReset();
  }
  // Runs the menu over the queued keys; true when it was left waiting.
  bool RunMenu() {
    return RunScript([] { options::RunOptionsMenu(); });
  }
  // Checks the colours of the five items of row 22 drawn by the menu pass.
  void ExpectItems(int add, int del, int size, int save, int select) {
    EXPECT_TEXT(22, 3, " 1 Add Word ", add, kBlue);
    EXPECT_TEXT(22, 17, "2 Delete Word", del, kBlue);
    EXPECT_TEXT(22, 32, "3 Adjust Size", size, kBlue);
    EXPECT_TEXT(22, 47, "4 Disguise", kWhite, kBlue);
    EXPECT_TEXT(22, 59, " 5 Save ", save, kBlue);
    EXPECT_TEXT(22, 69, " 6 SELECT", select, kBlue);
  }
};

TEST_F(OptionsMenuTest, AnEmptyListDrawsThePanelWithItsItemsGrey) {
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(2, 10, "QUILLORAMA PUZZLE :- ", kYellow, kBlue);
  EXPECT_TEXT(2, 32, "NEW FILE", kWhite, kBlue);
  EXPECT_TEXT(2, 43, " TOTAL No. OF WORDS :- ", kYellow, kBlue);
  EXPECT_TEXT(2, 67, " 0 ", kWhite, kBlue);
  EXPECT_TEXT(4, 13, " Words Selected :- ", kYellow, kBlue);
  EXPECT_TEXT(4, 33, " 0 ", kWhite, kBlue);
  EXPECT_TEXT(4, 39, " Characters Selected :- ", kYellow, kBlue);
  EXPECT_TEXT(4, 64, " 0 ", kWhite, kBlue);
  EXPECT_TEXT(1, 1, std::string(80, ' '), kBlack, kGrey);
  for (int row = 6; row <= 17; ++row) {
    for (int col : {7, 21, 35, 49, 63}) EXPECT_TEXT(row, col, std::string(12, ' '), kBlack, kBlack);
    EXPECT_TEXT(row, 19, "  ", kBlack, kGrey);
  }
  EXPECT_TEXT(19, 1, "      ", kBlack, kGrey);
  EXPECT_TEXT(19, 7, " <ESC> - QUIT ", kWhite, kRed);
  EXPECT_TEXT(19, 24, " <F1> - HELP ", kWhite, kRed);
  EXPECT_TEXT(19, 41, " 1 to 6 Options ", kWhite, kRed);
  EXPECT_TEXT(19, 60, " <ENTER> - RUN ", kWhite, kRed);
  EXPECT_TEXT(19, 75, "      ", kBlack, kGrey);
  ExpectItems(kWhite, kGrey, kGrey, kGrey, kGrey);
  EXPECT_TEXT(23, 32, "> 0 ", kBlue, kGrey);
  EXPECT_TEXT(23, 37, " 0", kWhite, kRed);
  EXPECT_TEXT(23, 41, "21 <", kBlue, kGrey);
  EXPECT_TEXT(23, 50, " OFF ", kWhite, kRed);
  EXPECT_TEXT(23, 69, ">1", kBlue, kGrey);
  EXPECT_TEXT(23, 72, " 0", kWhite, kRed);
  EXPECT_TEXT(23, 75, " 0<", kBlue, kGrey);
  EXPECT_EQ(model::state().letter_limit, 445);
  EXPECT_EQ(KeyboardToggles(), kCapsAndNum);
}

TEST_F(OptionsMenuTest, ThreeWordsAddedShowInTheSlotsAndOnRow23) {
  Type("1horse\r1cat\r");
  Key('1', 0.1);  // typed after the others were taken: the buffer holds 15 keys
  Type("dog\r");
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(6, 7, "CAT", kLightCyan, kBlack);
  EXPECT_TEXT(6, 10, std::string(9, ' '), kBlack, kBlack);
  EXPECT_TEXT(6, 21, "DOG", kLightCyan, kBlack);
  EXPECT_TEXT(6, 35, "HORSE", kLightCyan, kBlack);
  EXPECT_TEXT(2, 67, " 3 ", kWhite, kBlue);
  EXPECT_TEXT(4, 33, " 3 ", kWhite, kBlue);
  EXPECT_TEXT(4, 64, " 11 ", kWhite, kBlue);
  EXPECT_TEXT(23, 32, "> 5 ", kBlue, kGrey);
  EXPECT_TEXT(23, 37, " 6", kWhite, kRed);
  EXPECT_TEXT(23, 72, " 3", kWhite, kRed);
  EXPECT_TEXT(23, 75, " 3<", kBlue, kGrey);
  EXPECT_TEXT(23, 3, std::string(12, ' '), kBlack, kGrey);
  ExpectItems(kWhite, kWhite, kWhite, kWhite, kWhite);
  EXPECT_EQ(widgets::state().abort_flag, 0);
}

TEST_F(OptionsMenuTest, SlotsRunFiveToARowInSortedOrder) {
  std::vector<std::string> words = WordsOf(60, 3);
  std::reverse(words.begin(), words.end());
  SetWords(words);
  EXPECT_TRUE(RunMenu());
  for (int j = 1; j <= 60; ++j) {
    int row = 6 + (j - 1) / 5, col = 7 + 14 * ((j - 1) % 5);
    EXPECT_TEXT(row, col, MakeWord(j - 1, 3), kLightCyan, kBlack);
  }
  EXPECT_EQ(model::state().word_list[1], MakeWord(0, 3));
  EXPECT_EQ(model::state().puzzle_words[1], MakeWord(0, 3));
  EXPECT_TEXT(22, 3, " 1 Add Word ", kGrey, kBlue);  // 60 words
}

TEST_F(OptionsMenuTest, AnActiveSelectionShowsUnselectedWordsGrey) {
  SetWords({"CAT", "DOG", "EEL"});
  model::ProgramState& s = model::state();
  Type("62\r");
  EXPECT_TRUE(RunMenu());
  int cyan = 0;
  for (int col : {7, 21, 35}) {
    int attr = ReadAttribute(6, col);
    EXPECT_TRUE(attr == Attribute(kGrey, kBlack) || attr == Attribute(kLightCyan, kBlack));
    if (attr == Attribute(kLightCyan, kBlack)) {
      ++cyan;
      std::string word = testing_support::TextAt(6, col, 3);
      EXPECT_TRUE(word == s.puzzle_words[1] || word == s.puzzle_words[2]) << word;
    }
  }
  EXPECT_EQ(cyan, 2);
  EXPECT_TEXT(4, 33, " 2 ", kWhite, kBlue);
  EXPECT_TEXT(4, 64, " 6 ", kWhite, kBlue);
  EXPECT_TEXT(23, 72, " 2", kWhite, kRed);
  EXPECT_TEXT(23, 75, " 3<", kBlue, kGrey);
  EXPECT_LE(s.puzzle_words[1], s.puzzle_words[2]);  // sorted by the panel
}

TEST_F(OptionsMenuTest, AShorterValueLeavesNoDigitsOfALongerOne) {
  SetWords(WordsOf(30, 4));  // 120 letters
  model::ProgramState& s = model::state();
  options::DrawFullPanel();
  s.selected_count = 1;
  s.selected_letters = 4;
  options::RefreshPanel();
  EXPECT_TEXT(4, 64, " 4 ", kWhite, kBlue);
  EXPECT_TEXT(4, 67, "  ", kBlack, kGrey);
  EXPECT_TEXT(4, 33, " 1 ", kWhite, kBlue);
  EXPECT_TEXT(4, 36, " ", kBlack, kGrey);
}

TEST_F(OptionsMenuTest, WarningsBlinkRedOnRow19UntilAKey) {
  struct Case {
    const char* keys;
    const char* warning;
  } cases[] = {
      {"2", "              NO WORDS IN FILE  PLEASE PRESS ANY KEY TO CONTINUE         "},
      {"3", "              NO WORDS IN FILE  PLEASE PRESS ANY KEY TO CONTINUE         "},
      {"\r", "             NO WORDS SELECTED - PLEASE PRESS ANY KEY TO CONTINUE        "},
      {"6", "             NO WORDS TO SELECT - PLEASE PRESS ANY KEY TO CONTINUE       "},
  };
  for (const Case& c : cases) {
    testing_support::ResetStates();
    model::CreateReset();
    Type(c.keys);
    EXPECT_TRUE(RunMenu());
    EXPECT_TEXT(19, 2, c.warning, kRed + 16, kGrey);
    // One key closes the warning and the next pass brings the key hints back.
    testing_support::ResetStates();
    model::CreateReset();
    rec.frames.clear();
    Type(c.keys);
    Key('x', 0.5);
    EXPECT_TRUE(RunMenu());
    EXPECT_TRUE(EverShown(19, 2, c.warning, kRed + 16, kGrey)) << c.keys;
    EXPECT_TEXT(19, 2, "     ", kBlack, kGrey);
    EXPECT_TEXT(19, 7, " <ESC> - QUIT ", kWhite, kRed);
  }
  EXPECT_TRUE(rec.tones.empty());
}

TEST_F(OptionsMenuTest, DeletingTheLastWordWarnsAtOnce) {
  SetWords({"CAT"});
  Type("2cat\r");
  EXPECT_TRUE(RunMenu());
  EXPECT_EQ(model::state().word_count, 0);
  EXPECT_TEXT(19, 2, "              NO WORDS IN FILE", kRed + 16, kGrey);
  EXPECT_TEXT(6, 7, "   ", kBlack, kBlack);  // the panel was refreshed first
  EXPECT_TEXT(2, 67, " 0 ", kWhite, kBlue);
}

TEST_F(OptionsMenuTest, EnterRunsThePuzzleAndComesBackToTheFullPanel) {
  SetWords({"CAT", "DOG", "HORSE"});
  model::ProgramState& s = model::state();
  s.file_name = "PETS";
  Key(terminal::kEnter);
  Key(terminal::kEsc, 30);  // on the puzzle screen, long after the run
  Key('y', 0.5);
  EXPECT_TRUE(RunMenu());
  EXPECT_TRUE(EverShown(23, 22, " OK TO QUIT BACK TO MENU   (Y/N) ", kWhite, kRed));
  EXPECT_TEXT(1, 1, std::string(80, ' '), kBlack, kGrey);
  for (int row = 6; row <= 17; ++row) EXPECT_TEXT(row, 19, "  ", kBlack, kGrey);
  EXPECT_TEXT(2, 10, "QUILLORAMA PUZZLE :- ", kYellow, kBlue);
  EXPECT_TEXT(2, 32, "PETS", kWhite, kBlue);
  EXPECT_TEXT(6, 7, "CAT", kLightCyan, kBlack);
  EXPECT_TEXT(6, 35, "HORSE", kLightCyan, kBlack);
  EXPECT_TEXT(19, 7, " <ESC> - QUIT ", kWhite, kRed);
  EXPECT_TEXT(23, 37, " 6", kWhite, kRed);
  EXPECT_EQ(s.word_count, 3);
  EXPECT_EQ(s.selected_count, 3);
  EXPECT_EQ(ActivePage(), 0);
}

TEST_F(OptionsMenuTest, SaveOnAnUnchangedListOnlyTellsSo) {
  SetWords({"CAT"});
  Type("5");
  EXPECT_TRUE(RunMenu());
  EXPECT_EQ(rec.tones, (std::vector<testing_support::ToneRecord>{{350, 1}}));
  EXPECT_TEXT(19, 2,
              " This file has not changed since it was last saved. Press any key to continue ",
              kBlack, kGrey);
}

TEST_F(OptionsMenuTest, ItemsGreyByTheirRules) {
  model::ProgramState& s = model::state();
  SetWords(WordsOf(31, 12));  // min_side 21, average 12: limit 363, 372 letters
  s.list_changed = 1;
  EXPECT_TRUE(RunMenu());
  ExpectItems(kGrey, kWhite, kGrey, kWhite, kWhite);
  EXPECT_EQ(s.letter_limit, 363);
}

TEST_F(OptionsMenuTest, TheSizeShownIsNeverBelowMinSide) {
  SetWords(WordsOf(10, 6));
  model::ProgramState& s = model::state();
  s.grid_span = 5;  // side 6 below min_side 8
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(23, 37, " 8", kWhite, kRed);
  Type("3");
  Type("15\r");
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(23, 37, "15", kWhite, kRed);
  EXPECT_TEXT(22, 32, "3 Adjust Size", kWhite, kBlue);
}

TEST_F(OptionsMenuTest, EscReturnsWithAbortFlagAndOtherKeysClearIt) {
  widgets::DialogState& s = widgets::state();
  Type("1\x1b");  // an abandoned add leaves abort_flag 1 from the field
  EXPECT_TRUE(RunMenu());
  EXPECT_EQ(s.abort_flag, 0);
  Key(terminal::kEsc);
  EXPECT_FALSE(RunMenu());
  EXPECT_EQ(s.abort_flag, 1);
}

TEST_F(OptionsMenuTest, OtherKeysAndF1AreIgnored) {
  SetWords({"CAT"});
  Type("7a0 ");
  Extended(terminal::kScanF1);
  Extended(terminal::kScanUp);
  EXPECT_TRUE(RunMenu());
  EXPECT_TRUE(rec.tones.empty());
  EXPECT_EQ(model::state().word_count, 1);
  EXPECT_TEXT(19, 7, " <ESC> - QUIT ", kWhite, kRed);
  EXPECT_EQ(ActivePage(), 0);
}

TEST_F(OptionsMenuTest, DisguiseShowsOnRow23) {
  Type("4y");
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(23, 50, "  ON ", kWhite, kRed);
  // The dialog wrote its "Enter  Y/N" over this item, and the next menu pass has to put the item
  // back.
  EXPECT_TEXT(22, 47, "4 Disguise", kWhite, kBlue);
  // ESC is answered by the dialog as a no. It does not reach the menu, which would have returned
  // on it.
  Type("4\x1b");
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(23, 50, " OFF ", kWhite, kRed);
}

TEST_F(OptionsMenuTest, AClickOnAKeyHintOrAnItemIsItsKey) {
  struct Case {
    int row, col;  // the click
    int page;      // where its key's answer then stands
    int at_row, at_col;
    std::string_view shows;
  } cases[] = {
      {22, 3, 0, 19, 19, "Type the word you wish to ADD."},
      {22, 29, 0, 19, 16, "NO WORDS IN FILE"},  // the last cell of "2 Delete Word"
      {22, 40, 0, 19, 16, "NO WORDS IN FILE"},
      {22, 47, 0, 19, 3, "Enter Y to disguise"},
      {22, 62, 0, 19, 2, " This file has not changed"},
      {22, 77, 0, 19, 15, "NO WORDS TO SELECT"},
      {19, 74, 0, 19, 15, "NO WORDS SELECTED"},
      {19, 30, 1, 1, 25, " QUILLORAMA HELP - OPTIONS MENU "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    testing_support::ResetStates();
    model::CreateReset();
    // A little later, as a hand would: the menu arms F1 once its first pass is done.
    rec.Mouse(terminal::MouseAction::kPress, c.row, c.col, 0.1);
    EXPECT_TRUE(RunMenu());
    EXPECT_EQ(testing_support::TextAt(c.page, c.at_row, c.at_col, static_cast<int>(c.shows.size())),
              c.shows);
  }
}

TEST_F(OptionsMenuTest, ClicksElsewhereDoNothingAndTheEscHintLeaves) {
  rec.Mouse(terminal::MouseAction::kPress, 19, 45);  // " 1 to 6 Options " stands for no key
  rec.Mouse(terminal::MouseAction::kPress, 22, 16);  // between two items
  rec.Mouse(terminal::MouseAction::kPress, 10, 10);
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(19, 7, " <ESC> - QUIT ", kWhite, kRed);
  EXPECT_EQ(ActivePage(), 0);
  rec.Mouse(terminal::MouseAction::kPress, 19, 8);
  EXPECT_FALSE(RunMenu());
  EXPECT_EQ(widgets::state().abort_flag, 1);
}

TEST_F(OptionsMenuTest, QuestionsAndEntriesTakeNoClicks) {
  SetWords({"CAT", "DOG", "HORSE"});
  rec.Mouse(terminal::MouseAction::kPress, 22, 50);  // 4 Disguise: Y/N
  rec.Mouse(terminal::MouseAction::kPress, 19, 8);   // where <ESC> stood, an answer as a key
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(22, 47, "Enter  Y/N", kWhite, kRed);
  Type("n");
  rec.Mouse(terminal::MouseAction::kPress, 22, 35);  // 3 Adjust Size: a number typed in
  rec.Mouse(terminal::MouseAction::kPress, 22, 35);  // the digit 3 would go into the field
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(23, 37, "  ", kWhite, kBlack);
}

}  // namespace
