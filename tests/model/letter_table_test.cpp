// The letter type beyond A to Z: codes for grapheme clusters, words spelt as codes,
// the screen's code text, and a Greek list carried through placement and the grid
// letter for letter.
#include "model/letter_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/random.h"
#include "model/directions.h"
#include "model/placement.h"
#include "model/puzzle.h"
#include "model/state.h"
#include "model/word_file.h"

namespace {

// A placement that runs to its end.
class NeverBreak : public model::PlacementObserver {
 public:
  bool BreakRequested() override { return false; }
};

TEST(LetterTable, LettersKeepOneCodeEachAndAToZKeepTheirCharacterCodes) {
  EXPECT_EQ(model::LetterCode("A"), 'A');
  EXPECT_EQ(model::LetterCode("Z"), 'Z');
  const model::Letter enye = model::LetterCode("Ñ");
  EXPECT_GE(enye, model::kFirstExtraLetter);
  EXPECT_EQ(model::LetterCode("Ñ"), enye);
  EXPECT_NE(model::LetterCode("Σ"), enye);
  EXPECT_EQ(model::LetterText(enye), "Ñ");
  EXPECT_EQ(model::LetterText('Q'), "Q");
  EXPECT_TRUE(model::IsLetter(enye));
  EXPECT_EQ(model::LetterIndex(enye), enye - model::kFirstExtraLetter + model::kLetterCount);
  struct Case {
    std::string word;
    int letters;
  } cases[] = {
      {"NIÑO", 4},    {"ΘΑΛΑΣΣΑ", 7},       {"ЖУРАВЛЬ", 7},
      {"CAT", 3},     {"A\xcc\x88RGER", 5},  // A and a combining diaeresis: one letter
      {"ĄŻUOLAS", 7},
  };
  for (const Case& c : cases) {
    std::vector<model::Letter> spelt = model::Spell(c.word);
    EXPECT_EQ(static_cast<int>(spelt.size()), c.letters) << c.word;
    EXPECT_EQ(model::LetterCount(c.word), c.letters) << c.word;
    std::string back;
    for (model::Letter code : spelt) back += model::LetterText(code);
    EXPECT_EQ(back, c.word);
    EXPECT_EQ(model::CodeText(c.word).size(), spelt.size()) << c.word;
  }
  // What a screen shows of any text: letters as codes, wide letters and signs as '?'.
  EXPECT_EQ(model::ScreenText("日本 C4T\x01!"), "?? C4T !");
  EXPECT_EQ(model::ScreenText("NIÑO"), model::CodeText("NIÑO"));
}

// A Greek list loaded and placed: every hidden word reads back from the grid along
// its place, letter for letter, and its length counts letters, not bytes.
TEST(LetterTable, AGreekListIsPlacedLetterForLetter) {
  model::SetStartValues();
  model::LoadWords("\"ΘΆΛΑΣΣΑ\"\r\n\"Ήλιος\"\r\n\"ΒΙΒΛΊΟ\"\r\n\"σχολείο\"\r\n\"ΠΑΙΔΊ\"\r\n");
  model::ProgramState& s = model::state();
  ASSERT_EQ(s.word_count, 5);
  EXPECT_EQ(s.max_word_len, 7);
  EXPECT_EQ(s.selected_letters, 7 + 5 + 6 + 7 + 5);
  console::SeedRandom(11);
  model::PreparePuzzle(s);
  NeverBreak never;
  model::Placer placer(s.grid, s.hidden, s.rules, console::Generator(), never);
  ASSERT_EQ(placer.PlaceWithPasses(s.attempt_budget), model::PassResult::kPlaced);
  for (int w = 1; w <= s.hidden.count; ++w) {
    const model::WordPlace& at = s.grid.place(w);
    const model::Direction& d = model::kDirections[at.direction];
    std::string read;
    for (int k = 0; k < s.hidden.lengths[w]; ++k) {
      read += model::LetterText(s.grid.at(at.row + k * d.row_step, at.col + k * d.col_step));
    }
    EXPECT_EQ(read, s.hidden.words[w]);
  }
  // The list file keeps the words as UTF-8 without a byte order mark (the generic
  // profile of a locale without a language keeps the tonos).
  EXPECT_EQ(model::WordFileBytes(s.word_list, 1), "\"ΘΆΛΑΣΣΑ\"\r\n");
  model::SetStartValues();
}

}  // namespace
