// The title: the banner art and its cells, what a frame may write, the order of its
// random draws, the pause table, and how keys end the animation.
#include <set>
#include <utility>

#include "app/startup.h"
#include "app/state.h"
#include "console/numbers.h"
#include "console/random.h"
#include "console/screen.h"
#include "support/screen_test.h"

namespace {

using namespace console;
using app::BannerCells;
using testing_support::ScreenTest;

class TitleTest : public ScreenTest {
 protected:
  BannerCells cells = app::BuildBannerCells();

  // Page 0 after n frames drawn from the generator's initial state on a blank page.
  terminal::Page AfterFrames(int n) {
    ResetScreen();
    ResetRandom();
    for (int i = 0; i < n; ++i) app::DrawTitleFrame(cells);
    terminal::Page page = PageAt(0);
    ResetScreen();
    ResetRandom();
    return page;
  }
};

TEST_F(TitleTest, BannerRowsHoldOnlyLetterCellsAndSpaces) {
  for (int r = 1; r <= app::kBannerRows; ++r) {
    std::string_view row = app::banner_rows[r - 1];
    ASSERT_EQ(row.size(), 62u) << r;
    for (int c = 1; c <= app::kBannerCols; ++c) {
      char ch = row[c - 1];
      EXPECT_TRUE(ch == 'W' || ch == ' ') << r << "," << c;
      EXPECT_EQ(cells[r][c], ch == 'W' ? 1 : 0) << r << "," << c;
    }
  }
}

// Over many frames every letter cell of the banner gets a title glyph in title
// colours, and no other cell of the screen is touched.
TEST_F(TitleTest, FramesFillTheBannerAndTouchNothingElse) {
  SetColours(kGreen, kBlack);
  for (int row = 1; row <= 24; ++row) WriteAt(row, 1, std::string(80, '.'));
  terminal::Page before = PageAt(0);
  for (int i = 0; i < 3000; ++i) app::DrawTitleFrame(cells);
  std::set<std::pair<int, int>> banner;
  for (int r = 1; r <= app::kBannerRows; ++r) {
    for (int c = 1; c <= app::kBannerCols; ++c) {
      if (cells[r][c]) banner.insert({app::BannerScreenRow(r), app::BannerScreenCol(c)});
    }
  }
  for (int row = 1; row <= terminal::kRows; ++row) {
    for (int col = 1; col <= terminal::kCols; ++col) {
      const terminal::Cell& cell = PageAt(0)[row - 1][col - 1];
      if (!banner.count({row, col})) {
        EXPECT_EQ(cell, before[row - 1][col - 1]) << row << "," << col;
        continue;
      }
      EXPECT_GE(cell.ch, 174) << row << "," << col;
      EXPECT_LE(cell.ch, 222) << row << "," << col;
      int fg = cell.attr & 15, bg = cell.attr >> 4;
      EXPECT_TRUE(fg >= 9 && fg <= 14 && bg >= 1 && bg <= 5) << row << "," << col;
    }
  }
  EXPECT_TRUE(banner.count({4, 28}));   // the top of the Q
  EXPECT_TRUE(banner.count({16, 14}));  // the foot of the lower L
}

// The first three numbers give the glyph, the foreground and the background; then
// each plot takes a row and a column, and only letter cells are written.
TEST_F(TitleTest, FirstFrameTakesItsNumbersInOrder) {
  int glyph = 174 + static_cast<int>(Random() * 49);
  int fg = 9 + static_cast<int>(Random() * 6);
  int bg = 1 + static_cast<int>(Random() * 5);
  std::set<std::pair<int, int>> plotted;
  for (int i = 0; i < 62; ++i) {
    int row = RoundEven(Random() * 9 + 1);
    int col = RoundEven(Random() * 61 + 1);
    if (cells[row][col]) plotted.insert({app::BannerScreenRow(row), app::BannerScreenCol(col)});
  }
  ASSERT_FALSE(plotted.empty());
  terminal::Page page = AfterFrames(1);
  for (int row = 1; row <= terminal::kRows; ++row) {
    for (int col = 1; col <= terminal::kCols; ++col) {
      const terminal::Cell& cell = page[row - 1][col - 1];
      if (plotted.count({row, col})) {
        EXPECT_EQ(cell.ch, glyph) << row << "," << col;
        EXPECT_EQ(cell.attr, Attribute(fg, bg)) << row << "," << col;
      } else {
        EXPECT_EQ(cell, terminal::Cell{}) << row << "," << col;
      }
    }
  }
}

TEST_F(TitleTest, PauseShrinksAsTheFrameTakesLonger) {
  struct Case {
    float e;
    int steps;
  } cases[] = {{0, 400},    {0.99f, 400}, {1, 400},    {1.1f, 400}, {2.2f, 200},
               {2.5f, 200}, {3.3f, 133},  {3.5f, 100}, {4, 100},    {4.01f, 1},
               {5.5f, 1},   {7, 1},       {7.01f, 0},  {12, 0}};
  for (const Case& c : cases) EXPECT_EQ(app::TitleCountingSteps(c.e), c.steps) << c.e;
}

// A key that arrives during the third pause: SPACE ends before the fourth frame and
// asks for the introduction, any other key after it. The key is used up either way:
// the next key read is the one typed after it.
TEST_F(TitleTest, SpaceEndsBeforeTheFrameOtherKeysAfterIt) {
  struct Case {
    const char* name;
    int raw;
    int frames;
    int intro;
  } cases[] = {{"space", terminal::kSpace, 3, 1},
               {"letter", 'x', 4, 0},
               {"enter", terminal::kEnter, 4, 0},
               {"F1", terminal::kExtended + terminal::kScanF1, 4, 0}};
  for (const Case& c : cases) {
    terminal::Page want = AfterFrames(c.frames);
    ResetKeyboard();
    app::state().intro_requested = 0;
    backend.Key(c.raw, 0.12);
    Key('z', 1);
    app::RunTitle(cells);
    EXPECT_TRUE(PageAt(0) == want) << c.name;
    EXPECT_EQ(app::state().intro_requested, c.intro) << c.name;
    EXPECT_EQ(WaitKey(), "z") << c.name;
  }
}

// A quick frame pauses 50 ms of the clock: a key at 0.52 s arrives in the eleventh
// pause, and the title ends after the twelfth frame and its pause.
TEST_F(TitleTest, QuickFramesPauseFiftyMilliseconds) {
  terminal::Page want = AfterFrames(12);
  double start = backend.Now();
  Key('x', 0.52);
  Key('z', 1);
  app::RunTitle(cells);
  EXPECT_TRUE(PageAt(0) == want);
  EXPECT_NEAR(backend.Now() - start, 0.57, 1e-6);
}

}  // namespace
