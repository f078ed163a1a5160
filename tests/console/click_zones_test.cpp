// The click zones, and mouse reports turned into keys by the reads that take them.
#include "console/click_zones.h"

#include <string_view>

#include "console/events.h"
#include "support/screen_test.h"

namespace {

using namespace console;
using testing_support::ScreenTest;

constexpr ClickZone kZones[] = {
    LabelClick(3, 10, "<F1> HELP", terminal::kExtended + terminal::kScanF1),
    BoxClick(2, 5, 4, 20, '1'),  // overlaps the label, which comes first
    {terminal::MouseAction::kWheelUp, 1, 1, terminal::kRows, terminal::kCols,
     terminal::kExtended + terminal::kScanUp},
};

TEST(ClickZoneTest, APressOrATurnCountsInTheFirstZoneOfItsAction) {
  struct Case {
    terminal::MouseReport report;
    int want;
  } cases[] = {
      {{terminal::MouseAction::kPress, 3, 10}, terminal::kExtended + terminal::kScanF1},
      {{terminal::MouseAction::kPress, 3, 18}, terminal::kExtended + terminal::kScanF1},
      {{terminal::MouseAction::kPress, 3, 19}, '1'},
      {{terminal::MouseAction::kPress, 4, 5}, '1'},
      {{terminal::MouseAction::kPress, 5, 5}, terminal::kNoKey},
      {{terminal::MouseAction::kPress, 0, 0}, terminal::kNoKey},  // off the page
      {{terminal::MouseAction::kWheelUp, 3, 10}, terminal::kExtended + terminal::kScanUp},
      {{terminal::MouseAction::kWheelDown, 3, 10}, terminal::kNoKey},
      {{terminal::MouseAction::kDrag, 3, 10}, terminal::kNoKey},
      {{terminal::MouseAction::kRelease, 3, 10}, terminal::kNoKey},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClickedKey(kZones, c.report), c.want)
        << static_cast<int>(c.report.action) << " at " << c.report.row << "," << c.report.col;
  }
}

TEST(ClickZoneTest, DragsAndReleasesGoWhereTheScreenTakesReports) {
  constexpr ClickZone kGrid[] = {BoxClick(2, 1, 10, 19, kPassReport)};
  EXPECT_EQ(ClickedKey(kGrid, {terminal::MouseAction::kPress, 2, 1}), kPassReport);
  EXPECT_EQ(ClickedKey(kGrid, {terminal::MouseAction::kPress, 11, 1}), terminal::kNoKey);
  EXPECT_EQ(ClickedKey(kGrid, {terminal::MouseAction::kDrag, 24, 70}), kPassReport);
  EXPECT_EQ(ClickedKey(kGrid, {terminal::MouseAction::kRelease, 0, 0}), kPassReport);
}

class ClickReadTest : public ScreenTest {
 protected:
  void Press(int row, int col, double delay = 0) {
    backend.Mouse(terminal::MouseAction::kPress, row, col, delay);
  }
  void Release(int row, int col) { backend.Mouse(terminal::MouseAction::kRelease, row, col); }
  // Polls like a key loop until a key arrives.
  KeyCode NextKey(ClickMap clicks) {
    KeyCode key;
    while (key.empty()) key = PollKey(clicks);
    return key;
  }
};

int g_help_runs = 0;
void CountHelp() { ++g_help_runs; }

TEST_F(ClickReadTest, ClicksBecomeKeysInTheirPlaceAmongTheKeys) {
  Type("a");
  Press(4, 6);
  Release(4, 6);
  Press(20, 20);  // in no zone: dropped
  Type("b");
  EXPECT_EQ(NextKey(kZones), "a");
  EXPECT_EQ(NextKey(kZones), "1");
  EXPECT_EQ(NextKey(kZones), "b");
}

TEST_F(ClickReadTest, AClickOnATrappedKeysLabelRunsItsHandler) {
  g_help_runs = 0;
  SetKeyTrap(terminal::kScanF1, CountHelp);
  KeyTrapOn(terminal::kScanF1);
  Press(3, 12);
  Type("x");
  EXPECT_EQ(PollKey(kZones), "");
  EXPECT_EQ(g_help_runs, 1);
  EXPECT_EQ(NextKey(kZones), "x");
  KeyTrapOff(terminal::kScanF1);
  Press(3, 12);
  EXPECT_EQ(NextKey(kZones), ExtendedKey(terminal::kScanF1));
}

TEST_F(ClickReadTest, AReadWithoutClicksDropsEveryReport) {
  Press(3, 12);
  Release(3, 12);
  Type("y");
  EXPECT_EQ(WaitKey(), "y");
}

TEST_F(ClickReadTest, AnyKeyWaitTakesAPressAndNothingElse) {
  backend.Mouse(terminal::MouseAction::kRelease, 5, 5);
  backend.Mouse(terminal::MouseAction::kDrag, 5, 6);
  backend.Mouse(terminal::MouseAction::kWheelDown, 5, 6);
  Press(9, 9);
  EXPECT_EQ(WaitKey(kAnyClick), " ");
  EXPECT_TRUE(backend.script_done());
}

TEST_F(ClickReadTest, AReportForTheScreenComesAsTheMouseKey) {
  constexpr ClickZone kGrid[] = {BoxClick(2, 1, 10, 19, kPassReport)};
  Press(4, 7);
  backend.Mouse(terminal::MouseAction::kDrag, 4, 9);
  EXPECT_EQ(NextKey(kGrid), kMouseKey);
  EXPECT_EQ(TakenReport(), (terminal::MouseReport{terminal::MouseAction::kPress, 4, 7}));
  EXPECT_EQ(NextKey(kGrid), kMouseKey);
  EXPECT_EQ(TakenReport(), (terminal::MouseReport{terminal::MouseAction::kDrag, 4, 9}));
}

TEST_F(ClickReadTest, APressEndsASleepAndAReleaseDoesNot) {
  double start = backend.Now();
  backend.Mouse(terminal::MouseAction::kRelease, 5, 5, 0.2);
  Press(5, 5, 0.2);
  Sleep(2);
  EXPECT_NEAR(backend.Now() - start, 0.4, 0.05);
  EXPECT_EQ(WaitKey(kAnyClick), " ");
}

}  // namespace
