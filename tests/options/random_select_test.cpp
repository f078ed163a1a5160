// The selection of the puzzle words, including how evenly the random selection
// spreads over the subsets.
#include "options/random_select.h"

#include <map>
#include <set>

#include "console/random.h"
#include "console/screen.h"
#include "model/selection.h"
#include "model/state.h"
#include "options/state.h"
#include "options/word_entry.h"
#include "options/word_lists.h"

namespace {

using namespace console;
using options_test::OptionsTest;
using options_test::SetWords;
using options_test::WordsOf;
using options_test::WordsOfLengths;

// Checks the selection from two sides. RunSelect drives the dialog with queued keys and shows
// which entries select all the words, which draw a random subset and which are refused. Tally goes
// past the dialog, calls DrawRandomSelection directly under many seeds and counts how often each
// subset comes up. In both cases the result is read from puzzle_words, whose entries count from 1,
// and from the totals kept beside it in the program state.
class SelectWordsTest : public OptionsTest {
 protected:
  bool RunSelect() {
    return RunScript([] { options::SelectWords(); });
  }
};

TEST_F(SelectWordsTest, EscEmptyOrTheFullCountSelectsAllInListOrder) {
  for (const char* keys : {"\x1b", "\r", "3\r", "03\r"}) {
    testing_support::ResetStates();
    SetWords({"DOG", "CAT", "HORSE"});
    model::ProgramState& s = model::state();
    options::OptionsState& o = options::state();
    s.puzzle_words[1] = "OLD";
    s.puzzle_words[4] = "STALE";
    s.grid_span = 11;
    Type(keys);
    EXPECT_FALSE(RunSelect()) << keys;
    EXPECT_EQ(s.selected_count, 3) << keys;
    EXPECT_EQ(s.puzzle_words[1], "DOG") << keys;
    EXPECT_EQ(s.puzzle_words[2], "CAT") << keys;
    EXPECT_EQ(s.puzzle_words[3], "HORSE") << keys;
    EXPECT_EQ(s.puzzle_words[4], "") << keys;
    EXPECT_EQ(s.selection_active, 1) << keys;
    EXPECT_EQ(o.panel_refresh, 1) << keys;
    EXPECT_EQ(s.selected_letters, 11) << keys;
    EXPECT_EQ(s.grid_span, 5) << keys;
    EXPECT_EQ(s.list_changed, 0) << keys;
    EXPECT_EQ(rec.tones.back(), (testing_support::ToneRecord{400, 1})) << keys;
  }
  EXPECT_TEXT(19, 4, "Enter the number of words you wish the computer to select. <ESC> to ABORT",
              kBlack, kGrey);
  EXPECT_TEXT(22, 69, "ENTER No.", kWhite, kRed);
}

TEST_F(SelectWordsTest, AWordAddedAfterSelectingAllIsNotSelected) {
  SetWords({"CAT", "DOG"});
  model::ProgramState& s = model::state();
  Key(terminal::kEsc);
  Type("eel\r");
  EXPECT_FALSE(RunSelect());
  EXPECT_FALSE(RunScript([] { options::AddWord(); }));
  EXPECT_EQ(s.word_count, 3);
  EXPECT_EQ(s.selected_count, 2);
  EXPECT_EQ(s.puzzle_words[3], "");
}

TEST_F(SelectWordsTest, ZeroOrTooManyAsksAgainWith600Hz) {
  SetWords({"CAT", "DOG", "EEL"});
  model::ProgramState& s = model::state();
  Type("0\r00\r4\r:\r");
  EXPECT_TRUE(RunSelect());  // still asking
  EXPECT_EQ(rec.tones, (std::vector<testing_support::ToneRecord>(4, {600, 1})));
  EXPECT_EQ(s.selection_active, 0);
  EXPECT_TEXT(22, 69, "ENTER No.", kWhite, kRed);
  EXPECT_TEXT(23, 72, "  ", kWhite, kBlack);
}

TEST_F(SelectWordsTest, ARandomSubsetWithItsFigures) {
  SetWords(WordsOfLengths({3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  model::ProgramState& s = model::state();
  options::OptionsState& o = options::state();
  s.puzzle_words[9] = "STALE";
  Type("4\r");
  EXPECT_FALSE(RunSelect());
  EXPECT_TRUE(rec.tones.empty());
  EXPECT_EQ(s.selected_count, 4);
  EXPECT_EQ(s.selection_active, 1);
  EXPECT_EQ(o.panel_refresh, 0);
  std::set<std::string> picked;
  int letters = 0, longest = 0;
  for (int i = 1; i <= 4; ++i) {
    const std::string& w = s.puzzle_words[i];
    picked.insert(w);
    EXPECT_NE(std::find(s.word_list.begin() + 1, s.word_list.begin() + 11, w),
              s.word_list.begin() + 11)
        << w;
    letters += static_cast<int>(w.size());
    longest = std::max(longest, static_cast<int>(w.size()));
  }
  EXPECT_EQ(picked.size(), 4u);
  EXPECT_EQ(s.selected_letters, letters);
  EXPECT_EQ(s.max_word_len, longest);
  EXPECT_EQ(s.puzzle_words[9], "");
  EXPECT_EQ(s.word_letters, 75);
}

// Draws count of the list's words under each of draws seeds and tallies the subsets.
std::map<std::set<std::string>, int> Tally(const std::vector<std::string>& words, int count,
                                           int draws) {
  std::map<std::set<std::string>, int> seen;
  for (int seed = 1; seed <= draws; ++seed) {
    SetWords(words);
    console::SeedRandom(static_cast<std::uint32_t>(seed));
    model::DrawRandomSelection(model::state(), count, console::Generator());
    const model::ProgramState& s = model::state();
    std::set<std::string> subset(s.puzzle_words.begin() + 1, s.puzzle_words.begin() + count + 1);
    EXPECT_EQ(static_cast<int>(subset.size()), count) << "a word drawn twice, seed " << seed;
    ++seen[subset];
  }
  return seen;
}

TEST_F(SelectWordsTest, OneOfTwoPicksEachWordAboutHalfTheTime) {
  auto seen = Tally({"CAT", "DOG"}, 1, 4000);
  ASSERT_EQ(seen.size(), 2u);
  for (const auto& [subset, n] : seen) {
    EXPECT_NEAR(n, 2000, 200) << *subset.begin();  // six standard deviations
  }
}

TEST_F(SelectWordsTest, EverySubsetIsEquallyLikely) {
  auto seen = Tally(WordsOf(5, 4), 2, 10000);
  ASSERT_EQ(seen.size(), 10u);
  for (const auto& [subset, n] : seen) {
    // Five words have 10 pairs, so each is expected 1000 times in 10000 draws. The standard
    // deviation is sqrt(10000 * 0.1 * 0.9) = 30, and 180 is six of them.
    EXPECT_NEAR(n, 1000, 180) << *subset.begin() << " " << *subset.rbegin();
  }
}

}  // namespace
