// The fixed texts: one table drawn by the one loop, and the same table's clicks over
// exactly the cells it drew.
#include "console/screen_texts.h"

#include <array>

#include "console/screen.h"
#include "support/screen_test.h"

namespace {

using namespace console;
using testing_support::ScreenTest;

constexpr int kF1 = terminal::kExtended + terminal::kScanF1;

constexpr ScreenText kTable[] = {
    {3, 10, kWhite, kRed, "<F1> HELP", kF1},
    {5, 1, kYellow + 16, kBlue, "QUIT", terminal::kEsc},
    {7, 70, kBlack, kGrey, "no key"},
};

class ScreenTextTest : public ScreenTest {};

TEST_F(ScreenTextTest, EachTextStandsInItsColoursAndTheColoursStayAtTheLast) {
  DrawTexts(kTable);
  EXPECT_TEXT(3, 9, " ", kGrey, kBlack);
  EXPECT_TEXT(3, 10, "<F1> HELP", kWhite, kRed);
  EXPECT_TEXT(3, 19, " ", kGrey, kBlack);
  EXPECT_TEXT(5, 1, "QUIT", kYellow + 16, kBlue);
  EXPECT_TEXT(7, 70, "no key", kBlack, kGrey);
  Write("!");
  EXPECT_TEXT(7, 76, "!", kBlack, kGrey);
}

// A press counts on every cell a text covers and on none beside it; a text without a
// key stands for none.
TEST(ScreenTextClickTest, AClickOnADrawnTextIsItsKey) {
  constexpr auto kClicks = TextClicks(kTable);
  struct Case {
    int row, col;
    int want;
  } cases[] = {
      {3, 10, kF1},
      {3, 18, kF1},
      {3, 9, terminal::kNoKey},
      {3, 19, terminal::kNoKey},
      {5, 1, terminal::kEsc},
      {5, 4, terminal::kEsc},
      {5, 5, terminal::kNoKey},
      {7, 72, terminal::kNoKey},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClickedKey(kClicks, {terminal::MouseAction::kPress, c.row, c.col}), c.want)
        << c.row << "," << c.col;
  }
}

// Joined lists keep their order, so where zones overlap the earlier list's zone counts.
TEST(ScreenTextClickTest, JoinedClicksKeepTheirOrder) {
  constexpr std::array kEverywhere{BoxClick(1, 1, terminal::kRows, terminal::kCols, 'a')};
  const terminal::MouseReport on_help{terminal::MouseAction::kPress, 3, 12};
  EXPECT_EQ(ClickedKey(JoinClicks(TextClicks(kTable), kEverywhere), on_help), kF1);
  EXPECT_EQ(ClickedKey(JoinClicks(kEverywhere, TextClicks(kTable)), on_help), 'a');
  EXPECT_EQ(JoinClicks(TextClicks(kTable), kEverywhere).size(), 4u);
}

}  // namespace
