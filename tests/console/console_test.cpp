// The console layer: attribute bytes, number formats, writes, keys, traps, the
// second trap and time, through the scripted backend.
#include <random>
#include <vector>

#include "console/events.h"
#include "console/numbers.h"
#include "console/random.h"
#include "console/screen.h"
#include "support/screen_test.h"

namespace {

using namespace console;
using testing_support::ScreenTest;

TEST(AttributeTest, PacksColoursAndBlink) {
  struct Case {
    int fg, bg, attr;
  } cases[] = {
      {7, 0, 7},    {15, 7, 127},  {0, 7, 112},  {8, 9, 24},     // bg 9 keeps its low bits
      {17, 7, 241}, {17, 15, 241}, {20, 7, 244}, {31, 15, 255},  // fg 16..31 blinks
      {23, 0, 135}, {14, 4, 78},
  };
  for (const Case& c : cases) EXPECT_EQ(Attribute(c.fg, c.bg), c.attr) << c.fg << " on " << c.bg;
}

TEST(NumberFormatTest, ConsoleFormatAndFields) {
  EXPECT_EQ(NumberText(5), " 5 ");
  EXPECT_EQ(NumberText(0), " 0 ");
  EXPECT_EQ(NumberText(-3), "-3 ");
  EXPECT_EQ(NumberText(225), " 225 ");
  EXPECT_EQ(NumberField(7, 2), " 7");
  EXPECT_EQ(NumberField(21, 2), "21");
  EXPECT_EQ(NumberField(3, 1), "3");
  EXPECT_EQ(NumberField(60, 1), "%60");
}

TEST(NumberFormatTest, RoundsHalvesToEven) {
  EXPECT_EQ(RoundEven(0.5f), 0);
  EXPECT_EQ(RoundEven(1.5f), 2);
  EXPECT_EQ(RoundEven(2.5f), 2);
  EXPECT_EQ(RoundEven(4.36f), 4);
  EXPECT_EQ(RoundEven(10.91f), 11);
}

class ConsoleTest : public ScreenTest {};

TEST_F(ConsoleTest, WriteLeavesTheCursorBehindAndWrapsAfterColumn80) {
  SetColours(kYellow, kRed);
  WriteAt(3, 78, "ABCDE");
  EXPECT_TEXT(3, 78, "ABC", kYellow, kRed);
  EXPECT_TEXT(4, 1, "DE", kYellow, kRed);
  EXPECT_EQ(Cursor().row, 4);
  EXPECT_EQ(Cursor().col, 3);
  WriteInteger(-12);
  EXPECT_TEXT(4, 3, "-12 ", kYellow, kRed);
  EXPECT_EQ(ReadAttribute(4, 3), Attribute(kYellow, kRed));
}

TEST_F(ConsoleTest, PagesAreSeparateAndASwitchNeverClears) {
  SetColours(kWhite, kBlue);
  Clear();
  WriteAt(1, 1, "PAGE0");
  SelectPage(1);
  SetColours(kBlack, kGrey);
  WriteAt(1, 1, "ONE");
  EXPECT_TEXT_ON(1, 1, 1, "ONE", kBlack, kGrey);
  EXPECT_TEXT_ON(0, 1, 1, "PAGE0", kWhite, kBlue);
  SelectPage(0);
  EXPECT_TEXT_ON(0, 1, 1, "PAGE0", kWhite, kBlue);
  EXPECT_EQ(ReadChar(1, 1), 'P');
}

TEST_F(ConsoleTest, PresentsTheShownPageOnlyWhenItChanged) {
  WriteAt(1, 1, "X");
  Present();
  int after_first = backend.presents;
  Present();
  EXPECT_EQ(backend.presents, after_first);
  SelectPage(1);
  Present();
  EXPECT_EQ(backend.presents, after_first + 1);
  EXPECT_EQ(backend.last_frame[0][0].ch, ' ');
}

TEST_F(ConsoleTest, WaitKeyKeepsTheScanCodePendingForTheNextWaitKey) {
  Extended(terminal::kScanUp);
  Type("a");
  EXPECT_EQ(WaitKey(), std::string(1, '\0'));
  EXPECT_EQ(PollKey(), "a");  // the poll does not see the pending scan code
  EXPECT_EQ(WaitKey(), std::string(1, static_cast<char>(terminal::kScanUp)));
}

// A backlog keeps 15 keys, as the PC's keyboard buffer did; the rest go without a
// tone, and a key typed later still comes.
TEST_F(ConsoleTest, ABacklogKeepsFifteenKeys) {
  Type("abcdefghijklmnopqrst");
  Key('z', 1.0);
  std::string got;
  while (got.size() < 16) got += WaitKey();
  EXPECT_EQ(got, "abcdefghijklmnoz");
  EXPECT_EQ(backend.beeps, 0);
}

TEST_F(ConsoleTest, CapsLockForcedTurnsLettersToCapitalsAndNumLockPicksTheKeypad) {
  SetKeyboardToggles(kCapsOnly);
  Type("p");
  backend.Key(terminal::kKeypad + '7');
  EXPECT_EQ(PollKey(), "P");
  EXPECT_EQ(PollKey(), ExtendedKey(terminal::kScanHome));
  SetKeyboardToggles(kCapsAndNum);
  backend.Key(terminal::kKeypad + '7');
  EXPECT_EQ(PollKey(), "7");
  SetKeyboardToggles(0);
  Type("p");
  EXPECT_EQ(PollKey(), "p");
}

int g_runs = 0;
int g_nested = 0;
bool g_inside = false;

void CountingHandler() { ++g_runs; }

// A handler with a poll point inside, as a help page has.
void PollingHandler() {
  if (g_inside) ++g_nested;
  g_inside = true;
  ++g_runs;
  Sleep(1);
  g_inside = false;
}

class TrapTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    g_runs = g_nested = 0;
    g_inside = false;
  }
  // Polls like a key loop until a key arrives.
  KeyCode NextKey() {
    KeyCode key;
    while (key.empty()) key = PollKey();
    return key;
  }
};

TEST_F(TrapTest, ATrappedKeyThatIsOnRunsItsHandlerAndReachesNoRead) {
  SetKeyTrap(terminal::kScanF1, CountingHandler);
  KeyTrapOn(terminal::kScanF1);
  Extended(terminal::kScanF1);
  Extended(terminal::kScanF1, 0.1);
  Type("x");
  EXPECT_EQ(NextKey(), "x");
  EXPECT_EQ(g_runs, 2);
}

TEST_F(TrapTest, ATrapThatIsOffLetsTheKeyThrough) {
  SetKeyTrap(terminal::kScanF1, CountingHandler);
  Extended(terminal::kScanF1);
  EXPECT_EQ(NextKey(), ExtendedKey(terminal::kScanF1));
  KeyTrapOn(terminal::kScanF1);
  KeyTrapOff(terminal::kScanF1);
  Extended(terminal::kScanF1);
  EXPECT_EQ(NextKey(), ExtendedKey(terminal::kScanF1));
  EXPECT_EQ(g_runs, 0);
}

std::vector<int> g_order;
void RecordF2() { g_order.push_back(terminal::kScanF2); }
void RecordF12() { g_order.push_back(terminal::kScanF12); }

// The console knows no screen's keys: any function key a screen registers is trapped,
// one it did not register is an ordinary key, and presses pending together run in
// the order of their scan codes, not as they came.
TEST_F(TrapTest, AnyRegisteredKeyIsTrappedAndPendingPressesRunByScanCode) {
  g_order.clear();
  SetKeyTrap(terminal::kScanF12, RecordF12);
  SetKeyTrap(terminal::kScanF2, RecordF2);
  KeyTrapOn(terminal::kScanF12);
  KeyTrapOn(terminal::kScanF2);
  Extended(terminal::kScanF12);
  Extended(terminal::kScanF2);
  Extended(terminal::kScanF3);
  EXPECT_EQ(NextKey(), ExtendedKey(terminal::kScanF3));
  EXPECT_EQ(g_order, (std::vector<int>{terminal::kScanF2, terminal::kScanF12}));
}

// A handler that disarms another trap after a poll point, as handlers disarm the
// function keys of their screen.
void DisarmingHandler() {
  ++g_runs;
  Sleep(1);
  KeyTrapOff(terminal::kScanF5);
}

TEST_F(TrapTest, OffDropsAPendingPress) {
  SetKeyTrap(terminal::kScanF8, DisarmingHandler);
  SetKeyTrap(terminal::kScanF5, CountingHandler);
  KeyTrapOn(terminal::kScanF8);
  KeyTrapOn(terminal::kScanF5);
  Extended(terminal::kScanF8);
  Extended(terminal::kScanF5, 0.5);  // pending while the F8 handler runs
  Type("x");
  EXPECT_EQ(NextKey(), "x");
  KeyTrapOn(terminal::kScanF5);
  ServeEvents();
  EXPECT_EQ(g_runs, 1);
}

TEST_F(TrapTest, HandlersNeverNest) {
  SetKeyTrap(terminal::kScanF1, PollingHandler);
  KeyTrapOn(terminal::kScanF1);
  Extended(terminal::kScanF1);
  Extended(terminal::kScanF1, 0.5);  // arrives while the first handler sleeps
  Type("x");
  // A poll that served a press returns nothing; the key typed meanwhile waits.
  EXPECT_EQ(PollKey(), "");
  EXPECT_EQ(g_runs, 1);
  EXPECT_EQ(PollKey(), "");  // the second press runs at the next poll, not inside the first
  EXPECT_EQ(g_runs, 2);
  EXPECT_EQ(PollKey(), "x");
  EXPECT_EQ(g_nested, 0);
}

std::vector<double> g_ticks;
void RecordTick() { g_ticks.push_back(CurrentBackend().Now()); }

TEST_F(TrapTest, SecondTrapOnHoldAndOff) {
  g_ticks.clear();
  backend.set_now(100.0);
  SetSecondTrap(RecordTick);
  SecondTrapOn();
  Sleep(3);
  EXPECT_EQ(g_ticks.size(), 3u);
  SecondTrapHold();
  Sleep(3);
  EXPECT_EQ(g_ticks.size(), 3u);
  SecondTrapOn();
  ServeEvents();
  EXPECT_EQ(g_ticks.size(), 4u);  // the one held tick, no more
  SecondTrapHold();
  Sleep(2);
  SecondTrapOff();
  SecondTrapOn();
  ServeEvents();
  EXPECT_EQ(g_ticks.size(), 4u);  // off dropped the held tick
}

TEST_F(ConsoleTest, ToneTakesItsTimeAndSleepEndsOnAKeyThatStaysPending) {
  backend.set_now(1000.0);
  float before = Clock();
  Tone(440, 18);
  EXPECT_NEAR(Clock() - before, 18 / 18.2, 0.06);
  ASSERT_EQ(backend.tones.size(), 1u);
  EXPECT_EQ(backend.tones[0], (testing_support::ToneRecord{440, 18}));
  Key('k', 0.25);
  double start = backend.Now();
  Sleep(1);
  EXPECT_NEAR(backend.Now() - start, 0.25, 0.02);
  EXPECT_EQ(PollKey(), "k");
}

TEST_F(ConsoleTest, AMelodyKeepsItsTimeAndAToneAfterAPauseStartsAfresh) {
  // Each wait wakes a little late (whole milliseconds); the melody must not add it up.
  backend.set_now(1000.0);
  for (int i = 0; i < 40; ++i) Tone(300 + 10 * i, 1);
  EXPECT_NEAR(backend.Now() - 1000.0, 40 / 18.2, 0.001);
  Key('k', 0.5);
  EXPECT_EQ(WaitKey(), "k");
  double start = backend.Now();
  Tone(440, 2);
  EXPECT_NEAR(backend.Now() - start, 2 / 18.2, 0.001);
}

TEST_F(ConsoleTest, ClockAdvancesInTicks) {
  backend.set_now(3600.0);
  float t = Clock();
  EXPECT_NEAR(t, 3600.0f, 0.06f);
  backend.set_now(3600.03);
  EXPECT_EQ(Clock(), t);  // within one tick
  backend.set_now(3600.2);
  EXPECT_GT(Clock(), t);
}

TEST(RandomTest, FixedInitialSequenceInUnitRange) {
  ResetRandom();
  std::vector<float> first;
  for (int i = 0; i < 1000; ++i) {
    float r = Random();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    first.push_back(r);
  }
  ResetRandom();
  for (float r : first) ASSERT_EQ(Random(), r);
}

TEST(RandomTest, TenMillionDrawsAreTheStandardMersenneTwistersCutTo24Bits) {
  // The fixed initial seed and seeds from both ends of the range, each stream through
  // thousands of refills of the state.
  for (std::uint32_t seed : {327680u, 0u, 1u, 12345u, 4294967295u}) {
    std::mt19937 reference(seed);
    SeedRandom(seed);
    for (int i = 0; i < 2'000'000; ++i) {
      float expected = static_cast<float>(reference() >> 8) / 16777216.0f;
      ASSERT_EQ(Random(), expected) << "seed " << seed << ", draw " << i;
    }
  }
}

}  // namespace
