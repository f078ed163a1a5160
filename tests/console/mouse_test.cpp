// The mouse: the report reader, the actions of button codes, the click zones, and
// reports turned into keys by the reads that take them.
#include "console/mouse.h"

#include <string_view>

#include "console/events.h"
#include "support/screen_test.h"

namespace {

using namespace console;
using testing_support::ScreenTest;

// Feeds bytes (those after ESC [) to reader until the report ends or is broken; the
// step it ends with, and in fed how many bytes it took.
ReportStep Feed(ReportReader& reader, std::string_view bytes, TerminalMouse& out, size_t& fed) {
  // Stays kMore if the bytes run out first, which is how a caller sees an unfinished report. The
  // loop counts a byte before it tests the step, so fed includes the byte that ended the report.
  ReportStep step = ReportStep::kMore;
  for (fed = 0; fed < bytes.size() && step == ReportStep::kMore; ++fed) {
    step = FeedReport(reader, static_cast<unsigned char>(bytes[fed]), out);
  }
  return step;
}

TEST(ReportReaderTest, ReadsBothFormsToTheirEnd) {
  // In the older form each byte carries one value plus 32: in "M#p9", '#' is 35 and gives button
  // 3, 'p' is 112 and gives column 80, '9' is 57 and gives row 25.
  struct Case {
    std::string_view bytes;
    TerminalMouse want;
  } cases[] = {
      {"<0;10;5M", {0, 10, 5, false}},        // press
      {"<32;11;5M", {32, 11, 5, false}},      // moved with the button held
      {"<0;11;5m", {0, 11, 5, true}},         // release
      {"<64;1;1M", {64, 1, 1, false}},        // wheel up
      {"<65;80;25M", {65, 80, 25, false}},    // wheel down
      {"<0;300;224M", {0, 300, 224, false}},  // past column 223
      {"M !!", {0, 1, 1, false}},             // the older form: each value plus 32
      {"M#p9", {3, 80, 25, false}},           // its release names no button
  };
  for (const Case& c : cases) {
    ReportReader reader;
    TerminalMouse got;
    size_t fed = 0;
    ASSERT_EQ(Feed(reader, c.bytes, got, fed), ReportStep::kDone) << c.bytes;
    // The report must end exactly on its last byte, since a byte too few or too many would damage
    // the key input that follows it.
    EXPECT_EQ(fed, c.bytes.size()) << c.bytes;
    EXPECT_EQ(got.button, c.want.button) << c.bytes;
    EXPECT_EQ(got.x, c.want.x) << c.bytes;
    EXPECT_EQ(got.y, c.want.y) << c.bytes;
    EXPECT_EQ(got.released, c.want.released) << c.bytes;
  }
}

TEST(ReportReaderTest, AReportCutBetweenTwoReadsGoesOnWhereItStopped) {
  // One reader serves both calls because it carries the half-read number: "12" and then "3" make
  // column 123, not 3.
  ReportReader reader;
  TerminalMouse got;
  size_t fed = 0;
  EXPECT_EQ(Feed(reader, "<0;12", got, fed), ReportStep::kMore);
  EXPECT_EQ(Feed(reader, "3;7M", got, fed), ReportStep::kDone);
  EXPECT_EQ(got.x, 123);
  EXPECT_EQ(got.y, 7);
}

TEST(ReportReaderTest, GarbageIsNoReport) {
  // Covers a wrong first byte, a letter for a number, empty, missing and extra numbers, a wrong
  // final letter, a number too large, and an older-form byte below 32. The large number has no
  // final letter, so it must be refused while its digits are still coming in.
  for (std::string_view bytes :
       {"A", "<a", "<;1;1M", "<0;;1M", "<0;1M", "<0;1;1;1M", "<0;1;1X", "<0;999999", "M\x01"}) {
    ReportReader reader;
    TerminalMouse got;
    size_t fed = 0;
    EXPECT_EQ(Feed(reader, bytes, got, fed), ReportStep::kBroken) << bytes;
  }
}

TEST(ReportReaderTest, ButtonCodesGiveTheirActions) {
  // The code is a sum: 32 marks movement, 64 the wheel, and 4, 8 and 16 are modifier keys. So 36
  // is a drag with a modifier (32 + 4), and 35 is movement with button value 3, meaning none held.
  // A bare 3 is the older form's release.
  struct Case {
    int button;
    bool released;
    std::optional<MouseAction> want;
  } cases[] = {
      {0, false, MouseAction::kPress},    {0, true, MouseAction::kRelease},
      {32, false, MouseAction::kDrag},    {3, false, MouseAction::kRelease},
      {64, false, MouseAction::kWheelUp}, {65, false, MouseAction::kWheelDown},
      {16, false, MouseAction::kPress},   {36, false, MouseAction::kDrag},  // with modifiers
      {1, false, std::nullopt},           {2, true, std::nullopt},          // middle, right
      {35, false, std::nullopt},                                            // no button held
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActionOf({c.button, 1, 1, c.released}), c.want) << c.button << " " << c.released;
  }
}

// Order matters, as the first matching zone wins. The label's nine characters cover columns 10 to
// 18 of row 3, so column 18 gives F1 and column 19 falls to the box, which spans rows 2 to 4 and
// columns 5 to 20. The wheel zone covers the whole page but answers to upward turns alone.
constexpr ClickZone kZones[] = {
    LabelClick(3, 10, "<F1> HELP", kExtended + kScanF1),
    BoxClick(2, 5, 4, 20, '1'),  // overlaps the label, which comes first
    {MouseAction::kWheelUp, 1, 1, kRows, kCols, kExtended + kScanUp},
};

TEST(ClickZoneTest, APressOrATurnCountsInTheFirstZoneOfItsAction) {
  struct Case {
    MouseReport report;
    int want;
  } cases[] = {
      {{MouseAction::kPress, 3, 10}, kExtended + kScanF1},
      {{MouseAction::kPress, 3, 18}, kExtended + kScanF1},
      {{MouseAction::kPress, 3, 19}, '1'},
      {{MouseAction::kPress, 4, 5}, '1'},
      {{MouseAction::kPress, 5, 5}, kNoKey},
      {{MouseAction::kPress, 0, 0}, kNoKey},  // off the page
      {{MouseAction::kWheelUp, 3, 10}, kExtended + kScanUp},
      {{MouseAction::kWheelDown, 3, 10}, kNoKey},
      {{MouseAction::kDrag, 3, 10}, kNoKey},
      {{MouseAction::kRelease, 3, 10}, kNoKey},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClickedKey(kZones, c.report), c.want)
        << static_cast<int>(c.report.action) << " at " << c.report.row << "," << c.report.col;
  }
}

// A press must hit the kPassReport zone, but drags and releases pass from anywhere, even 0,0 off
// the page. A screen can therefore follow a drag that leaves its grid and still learn that the
// button was let go.
TEST(ClickZoneTest, DragsAndReleasesGoWhereTheScreenTakesReports) {
  constexpr ClickZone kGrid[] = {BoxClick(2, 1, 10, 19, kPassReport)};
  EXPECT_EQ(ClickedKey(kGrid, {MouseAction::kPress, 2, 1}), kPassReport);
  EXPECT_EQ(ClickedKey(kGrid, {MouseAction::kPress, 11, 1}), kNoKey);
  EXPECT_EQ(ClickedKey(kGrid, {MouseAction::kDrag, 24, 70}), kPassReport);
  EXPECT_EQ(ClickedKey(kGrid, {MouseAction::kRelease, 0, 0}), kPassReport);
}

class ClickReadTest : public ScreenTest {
 protected:
  void Press(int row, int col, double delay = 0) {
    backend.Mouse(MouseAction::kPress, row, col, delay);
  }
  void Release(int row, int col) { backend.Mouse(MouseAction::kRelease, row, col); }
  // Polls like a key loop until a key arrives.
  KeyCode NextKey(ClickMap clicks) {
    // An empty result can mean a dropped report or a served trap, so the loop polls on until there
    // is a real key.
    KeyCode key;
    while (key.empty()) key = PollKey(clicks);
    return key;
  }
};

int g_help_runs = 0;
void CountHelp() { ++g_help_runs; }

// The press at 4,6 lies in the box and gives "1"; its release has no zone and yields nothing.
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
  SetKeyTrap(1, CountHelp);
  KeyTrapOn(1);
  Press(3, 12);
  Type("x");
  // Polled once and directly, because NextKey would skip the empty result that shows the press was
  // spent on the handler.
  EXPECT_EQ(PollKey(kZones), "");
  EXPECT_EQ(g_help_runs, 1);
  EXPECT_EQ(NextKey(kZones), "x");
  // With the trap off, the same click arrives as an ordinary F1 key.
  KeyTrapOff(1);
  Press(3, 12);
  EXPECT_EQ(NextKey(kZones), ExtendedKey(kScanF1));
}

// The press lies on the F1 label, yet a read given no click map makes no key of it.
TEST_F(ClickReadTest, AReadWithoutClicksDropsEveryReport) {
  Press(3, 12);
  Release(3, 12);
  Type("y");
  EXPECT_EQ(WaitKey(), "y");
}

TEST_F(ClickReadTest, AnyKeyWaitTakesAPressAndNothingElse) {
  backend.Mouse(MouseAction::kRelease, 5, 5);
  backend.Mouse(MouseAction::kDrag, 5, 6);
  backend.Mouse(MouseAction::kWheelDown, 5, 6);
  Press(9, 9);
  EXPECT_EQ(WaitKey(kAnyClick), " ");
  // Shows that the three earlier reports were taken and dropped, not left for a later read.
  EXPECT_TRUE(backend.script_done());
}

TEST_F(ClickReadTest, AReportForTheScreenComesAsTheMouseKey) {
  constexpr ClickZone kGrid[] = {BoxClick(2, 1, 10, 19, kPassReport)};
  Press(4, 7);
  backend.Mouse(MouseAction::kDrag, 4, 9);
  EXPECT_EQ(NextKey(kGrid), kMouseKey);
  // TakenReport gives the report behind the latest mouse key, so it has to be read before the next
  // key is fetched.
  EXPECT_EQ(TakenReport(), (MouseReport{MouseAction::kPress, 4, 7}));
  EXPECT_EQ(NextKey(kGrid), kMouseKey);
  EXPECT_EQ(TakenReport(), (MouseReport{MouseAction::kDrag, 4, 9}));
}

TEST_F(ClickReadTest, APressEndsASleepAndAReleaseDoesNot) {
  double start = backend.Now();
  // Delays add up: the release comes at 0.2 s and the press at 0.4 s, which is when the two-second
  // sleep must end.
  backend.Mouse(MouseAction::kRelease, 5, 5, 0.2);
  Press(5, 5, 0.2);
  Sleep(2);
  EXPECT_NEAR(backend.Now() - start, 0.4, 0.05);
  // The press that ended the sleep was not used up by it and still answers the next wait.
  EXPECT_EQ(WaitKey(kAnyClick), " ");
}

}  // namespace
