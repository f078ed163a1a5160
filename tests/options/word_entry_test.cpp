// Adding and deleting words: the limits, the refusals with their tones, messages and
// pauses, and how word_list and puzzle_words stay consistent.
#include "options/word_entry.h"

#include "console/screen.h"
#include "model/sizes.h"
#include "model/state.h"
#include "options/state.h"
#include "options/word_lists.h"
#include "widgets/state.h"

namespace {

using namespace console;
using options_test::OptionsTest;
using options_test::SetWords;
using options_test::WordsOf;
using options_test::WordsOfLengths;

// Drives the add and delete dialogs with queued keys and then checks the two lists, their totals
// and the screen. Both dialogs act on word_list and, depending on selection_active, on
// puzzle_words, and the sizes are computed afresh from the result. A Run helper gives false when
// the dialog has returned and true when it still waits for input, which is how a refusal that asks
// again is told from one that ends the dialog. Tones, messages and pauses are read from the
// recorder.
const std::string kAddPrompt =
    "                Type the word you wish to ADD. <ESC> to ABORT            ";
const std::string kDeletePrompt =
    "              Type the word you wish to DELETE. <ESC> to ABORT           ";

class AddWordTest : public OptionsTest {
 protected:
  bool RunAdd() {
    return RunScript([] { options::AddWord(); });
  }
};

TEST_F(AddWordTest, AcceptedWordJoinsBothListsAndTheSizesFollow) {
  SetWords({"CAT", "DOG"});
  model::ProgramState& s = model::state();
  options::OptionsState& o = options::state();
  Type("horse");
  Key(terminal::kEnter, 0.5);
  EXPECT_FALSE(RunAdd());
  EXPECT_EQ(s.word_count, 3);
  EXPECT_EQ(s.word_list[3], "HORSE");
  EXPECT_EQ(s.selected_count, 3);
  EXPECT_EQ(s.puzzle_words[3], "HORSE");
  EXPECT_EQ(s.word_letters, 11);
  EXPECT_EQ(s.selected_letters, 11);
  EXPECT_EQ(s.grid_span + 1, 6);
  EXPECT_EQ(s.min_side, 5);
  EXPECT_EQ(s.list_changed, 1);
  EXPECT_EQ(o.panel_refresh, 1);
  EXPECT_TRUE(rec.tones.empty());
  EXPECT_TEXT(19, 3, kAddPrompt, kBlack, kGrey);
  EXPECT_TEXT(23, 3, std::string(12, ' '), kBlack, kGrey);
  EXPECT_TRUE(EverShown(23, 3, "HORSE       ", kWhite, kBlack));
}

TEST_F(AddWordTest, The60thWordIsAcceptedAndThe61stRefusedBeforeTyping) {
  SetWords(WordsOf(59, 3));
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();
  Type("ZZZZ");
  Key(terminal::kEnter);
  EXPECT_FALSE(RunAdd());
  EXPECT_EQ(s.word_count, 60);
  EXPECT_EQ(s.word_list[60], "ZZZZ");

  Type("Q");  // any key closes the message; it is not typed into a field
  EXPECT_FALSE(RunAdd());
  EXPECT_TRUE(rec.script_done());
  EXPECT_EQ(rec.tones, (std::vector<testing_support::ToneRecord>{{350, 1}}));
  EXPECT_TEXT(19, 10, " I am sorry but 60 words is the maximum, Please press any key ", kBlack,
              kGrey);
  EXPECT_EQ(s.word_count, 60);
  EXPECT_EQ(s.word_list[61], "");
  EXPECT_EQ(d.entry_text, "ZZZZ");
}

TEST_F(AddWordTest, AWordIsAcceptedUnderTheLimitEvenIfItGoesBeyondIt) {
  // 58 words of 440 letters, average below 7.6: the limit is 445.
  std::vector<int> lengths(40, 8);
  lengths.insert(lengths.end(), 12, 7);
  lengths.insert(lengths.end(), 6, 6);
  SetWords(WordsOfLengths(lengths));
  model::ProgramState& s = model::state();
  ASSERT_EQ(s.word_letters, 440);
  ASSERT_EQ(s.letter_limit, 445);
  Type("ABCDEFGHIJKL");
  Key(terminal::kEnter);
  EXPECT_FALSE(RunAdd());
  EXPECT_EQ(s.word_letters, 452);
  EXPECT_EQ(s.selected_letters, 452);

  Type(" ");
  EXPECT_FALSE(RunAdd());
  EXPECT_EQ(rec.tones, (std::vector<testing_support::ToneRecord>{{350, 1}}));
  EXPECT_TEXT(19, 10, " I am sorry but the puzzle is at maximum, Please press any key ", kBlack,
              kGrey);
  EXPECT_EQ(s.word_count, 59);
}

TEST_F(AddWordTest, EitherTotalAtTheLimitRefuses) {
  struct Case {
    int word_letters, selected_letters;
  } cases[] = {{445, 100}, {100, 445}, {500, 500}};
  for (const Case& c : cases) {
    testing_support::ResetStates();
    SetWords({"CAT"});
    model::ProgramState& s = model::state();
    s.letter_limit = 445;
    s.word_letters = c.word_letters;
    s.selected_letters = c.selected_letters;
    Key(terminal::kEnter);
    EXPECT_FALSE(RunAdd());
    EXPECT_EQ(s.word_count, 1) << c.word_letters << " " << c.selected_letters;
    EXPECT_TEXT(19, 10, " I am sorry but the puzzle is at maximum", kBlack, kGrey);
  }
}

TEST_F(AddWordTest, AShortWordIsRefusedForASecondAndThePromptReturns) {
  SetWords({"CAT"});
  model::ProgramState& s = model::state();
  Type("ox");
  Key(terminal::kEnter);
  double before = rec.Now();
  EXPECT_TRUE(RunAdd());  // back in the entry field, waiting
  EXPECT_EQ(ToneHz(), std::vector<int>{350});
  EXPECT_TRUE(EverShown(23, 3, " Min 3 chars ", kBlue + 16, kGrey));
  EXPECT_FALSE(EverShown(23, 3, " Duplicate  ", kBlue + 16, kGrey));
  EXPECT_GE(rec.Now() - before, 1.0);
  EXPECT_EQ(s.word_count, 1);
  EXPECT_EQ(s.list_changed, 0);
  EXPECT_TEXT(19, 3, kAddPrompt, kBlack, kGrey);
  EXPECT_TEXT(23, 3, std::string(12, ' '), kWhite, kBlack);  // the field is open again
}

TEST_F(AddWordTest, AShortDuplicateGetsBothMessages) {
  SetWords({"CAT"});
  model::ProgramState& s = model::state();
  s.word_list[2] = "OX";  // put in directly: neither adding nor loading lets it in
  s.word_count = 2;
  Type("ox");
  Key(terminal::kEnter);
  Type("cat");
  Key(terminal::kEnter);
  EXPECT_TRUE(RunAdd());
  EXPECT_EQ(ToneHz(), (std::vector<int>{350, 300, 300}));
  EXPECT_TRUE(EverShown(23, 3, " Min 3 chars ", kBlue + 16, kGrey));
  EXPECT_TRUE(EverShown(23, 3, " Duplicate  ", kBlue + 16, kGrey));
  EXPECT_EQ(s.word_count, 2);
}

TEST_F(AddWordTest, EscOrAnEmptyEntryChangesNothing) {
  for (char key : {terminal::kEsc, terminal::kEnter}) {
    testing_support::ResetStates();
    SetWords({"CAT"});
    Type("do");
    if (key == terminal::kEnter) {
      Key(terminal::kBackspace);
      Key(terminal::kBackspace);
    }
    Key(key);
    EXPECT_FALSE(RunAdd());
    model::ProgramState& s = model::state();
    options::OptionsState& o = options::state();
    EXPECT_EQ(s.word_count, 1);
    EXPECT_EQ(s.list_changed, 0);
    EXPECT_EQ(o.panel_refresh, 0);
    EXPECT_TEXT(23, 3, std::string(12, ' '), kBlack, kGrey);
  }
  EXPECT_TRUE(rec.tones.empty());
}

TEST_F(AddWordTest, WithASelectionActiveANewWordIsNotSelected) {
  SetWords({"CAT", "DOG", "EEL"});
  model::ProgramState& s = model::state();
  s.selection_active = 1;
  s.puzzle_words = {};
  s.puzzle_words[1] = "DOG";
  s.selected_count = 1;
  model::ComputeSizes();
  s.grid_span = 9;  // a side chosen by a resize is replaced by the default
  Type("goat");
  Key(terminal::kEnter);
  EXPECT_FALSE(RunAdd());
  EXPECT_EQ(s.word_count, 4);
  EXPECT_EQ(s.word_letters, 13);
  EXPECT_EQ(s.selected_count, 1);
  EXPECT_EQ(s.selected_letters, 3);
  EXPECT_EQ(s.puzzle_words[2], "");
  EXPECT_EQ(s.grid_span, 3);
}

class DeleteWordTest : public OptionsTest {
 protected:
  bool RunDelete() {
    return RunScript([] { options::DeleteWord(); });
  }
  void Delete(const char* word) {
    Type(word);
    Key(terminal::kEnter);
    EXPECT_FALSE(RunDelete()) << word;
  }
};

TEST_F(DeleteWordTest, TheLastEntryMovesIntoTheFreedPlace) {
  SetWords({"ANT", "BEE", "COW", "DOE"});
  model::ProgramState& s = model::state();
  options::OptionsState& o = options::state();
  Delete("bee");
  EXPECT_EQ(s.word_count, 3);
  EXPECT_EQ(s.selected_count, 3);
  for (const model::TextList* list : {&s.word_list, &s.puzzle_words}) {
    EXPECT_EQ((*list)[1], "ANT");
    EXPECT_EQ((*list)[2], "DOE");
    EXPECT_EQ((*list)[3], "COW");
    EXPECT_EQ((*list)[4], "");
  }
  EXPECT_EQ(s.word_letters, 9);
  EXPECT_EQ(s.selected_letters, 9);
  EXPECT_EQ(s.list_changed, 1);
  EXPECT_EQ(o.panel_refresh, 1);

  Delete("COW");  // the last entry simply empties its place
  EXPECT_EQ(s.word_list[2], "DOE");
  EXPECT_EQ(s.word_list[3], "");
  EXPECT_EQ(s.puzzle_words[3], "");
  EXPECT_EQ(s.word_count, 2);
}

TEST_F(DeleteWordTest, WithASelectionASelectedWordLeavesBothLists) {
  SetWords({"ANT", "BEE", "COW", "DOE"});
  model::ProgramState& s = model::state();
  s.selection_active = 1;
  s.puzzle_words = {};
  s.puzzle_words[1] = "DOE";
  s.puzzle_words[2] = "ANT";
  s.puzzle_words[3] = "COW";
  s.selected_count = 3;
  model::ComputeSizes();

  Delete("DOE");
  EXPECT_EQ(s.word_list[4], "");
  EXPECT_EQ(s.word_count, 3);
  EXPECT_EQ(s.puzzle_words[1], "COW");
  EXPECT_EQ(s.puzzle_words[2], "ANT");
  EXPECT_EQ(s.puzzle_words[3], "");
  EXPECT_EQ(s.selected_count, 2);
  EXPECT_EQ(s.selected_letters, 6);

  Delete("BEE");  // not selected: the puzzle words stay
  EXPECT_EQ(s.word_count, 2);
  EXPECT_EQ(s.selected_count, 2);
  EXPECT_EQ(s.selected_letters, 6);
  EXPECT_EQ(s.word_letters, 6);
}

TEST_F(DeleteWordTest, DeletingTheLastSelectedWordZeroesSpanAndMin) {
  SetWords({"CAT", "HORSE"});
  model::ProgramState& s = model::state();
  s.selection_active = 1;
  s.puzzle_words[2] = "";
  s.selected_count = 1;
  model::ComputeSizes();
  float average = s.average_len;
  Delete("CAT");
  EXPECT_EQ(s.selected_count, 0);
  EXPECT_EQ(s.selected_letters, 0);
  EXPECT_EQ(s.min_side, 0);
  EXPECT_EQ(s.grid_span, 0);
  EXPECT_EQ(s.max_word_len, 3);
  EXPECT_EQ(s.average_len, average);
  EXPECT_EQ(s.word_list[1], "HORSE");
}

TEST_F(DeleteWordTest, AWordNotInTheListIsReportedAndAskedAgain) {
  SetWords({"CAT"});
  model::ProgramState& s = model::state();
  Type("dog");
  Key(terminal::kEnter);
  double before = rec.Now();
  EXPECT_TRUE(RunDelete());
  EXPECT_EQ(rec.tones, (std::vector<testing_support::ToneRecord>{{300, 1}}));
  // Blinking blue on white, which only the low bits of shows as on grey.
  EXPECT_TRUE(EverShown(23, 17, " NOT found! ", kBlue + 16, kWhite));
  EXPECT_EQ(console::Attribute(kBlue + 16, kWhite), console::Attribute(kBlue + 16, kGrey));
  EXPECT_GE(rec.Now() - before, 1.0);
  EXPECT_EQ(s.word_count, 1);
  EXPECT_EQ(s.list_changed, 0);
  EXPECT_TEXT(19, 3, kDeletePrompt, kBlack, kGrey);
  EXPECT_TEXT(22, 17, "Delete Word ", kWhite, kRed);
  EXPECT_TEXT(22, 29, "  ", kBlack, kGrey);
  EXPECT_TEXT(23, 17, std::string(12, ' '), kWhite, kBlack);
}

TEST_F(DeleteWordTest, EscLeavesTheListAndClearsTheField) {
  SetWords({"CAT"});
  Type("ca");
  Key(terminal::kEsc);
  EXPECT_FALSE(RunDelete());
  model::ProgramState& s = model::state();
  options::OptionsState& o = options::state();
  EXPECT_EQ(s.word_count, 1);
  EXPECT_EQ(s.list_changed, 0);
  EXPECT_EQ(o.panel_refresh, 0);
  EXPECT_TEXT(23, 17, std::string(12, ' '), kBlack, kGrey);
  EXPECT_TRUE(rec.tones.empty());
}

}  // namespace
