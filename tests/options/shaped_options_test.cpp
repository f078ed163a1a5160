// The options menu under another outline than the square: the shape's smallest side
// is the one offered, and a list the grid can never take is refused on row 23
// instead of built.
#include "console/screen.h"
#include "model/grid_outline.h"
#include "model/state.h"
#include "options/options_menu.h"
#include "options/word_lists.h"

namespace {

using namespace console;
using options_test::OptionsTest;
using options_test::SetWords;
using options_test::WordsOf;

class ShapedOptionsTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    model::CreateReset();
  }
  bool RunMenu() {
    return RunScript([] { options::RunOptionsMenu(); });
  }
};

TEST_F(ShapedOptionsTest, TheShapesSmallestSideIsOffered) {
  model::ProgramState& s = model::state();
  SetWords(WordsOf(20, 6));
  const int square = s.min_side;
  s.outline.shape = model::Shape::kStar;
  SetWords(WordsOf(20, 6));
  const model::ListNeeds needs{s.selected_letters, s.average_len, s.max_word_len, s.rules};
  const int star = model::SmallestOutlineSide(s.outline, needs);
  ASSERT_GT(star, square);
  EXPECT_EQ(s.min_side, star);
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(23, 32, "> " + std::to_string(star), kBlue, kGrey);
  EXPECT_TEXT(23, 37, std::to_string(star), kWhite, kRed);
  // The resize dialog takes no side below it.
  Type("3");
  Type(std::to_string(star - 1) + "\r");
  Type("21\r");
  EXPECT_TRUE(RunMenu());
  EXPECT_TEXT(23, 37, "21", kWhite, kRed);
  EXPECT_EQ(rec.tones.front(), (testing_support::ToneRecord{600, 1}));
}

TEST_F(ShapedOptionsTest, LettersWithoutCrossingsPastTheCellsAreRefusedOnRow23) {
  model::ProgramState& s = model::state();
  s.rules.no_crossings = 1;
  SetWords(WordsOf(13, 4));  // 52 letters; the smallest side, 7, has 49 cells
  s.grid_span = 6;
  Key(terminal::kEnter);
  Key('x', 1);
  EXPECT_TRUE(RunMenu());
  EXPECT_TRUE(EverShown(23, 1,
                        " Cannot build: 52 letters without crossings need 52 cells; the grid has "
                        "49",
                        kWhite, kRed));
  EXPECT_EQ(ToneHz(), std::vector<int>{350});
  // No build screen came up, and the panel is back whole after the key.
  EXPECT_FALSE(EverShown(7, 46, "Puzzle Size : ", kLightCyan, kBlack));
  EXPECT_TEXT(23, 37, " 7", kWhite, kRed);
  EXPECT_TEXT(19, 7, " <ESC> - QUIT ", kWhite, kRed);
}

}  // namespace
