// The mouse report reader and the actions of button codes.
#include "terminal/mouse_report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using namespace terminal;

// Feeds bytes (those after ESC [) to reader until the report ends or is broken; the
// step it ends with, and in fed how many bytes it took.
ReportStep Feed(ReportReader& reader, std::string_view bytes, TerminalMouse& out, size_t& fed) {
  ReportStep step = ReportStep::kMore;
  for (fed = 0; fed < bytes.size() && step == ReportStep::kMore; ++fed) {
    step = FeedReport(reader, static_cast<unsigned char>(bytes[fed]), out);
  }
  return step;
}

TEST(ReportReaderTest, ReadsBothFormsToTheirEnd) {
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
    EXPECT_EQ(fed, c.bytes.size()) << c.bytes;
    EXPECT_EQ(got.button, c.want.button) << c.bytes;
    EXPECT_EQ(got.x, c.want.x) << c.bytes;
    EXPECT_EQ(got.y, c.want.y) << c.bytes;
    EXPECT_EQ(got.released, c.want.released) << c.bytes;
  }
}

TEST(ReportReaderTest, AReportCutBetweenTwoReadsGoesOnWhereItStopped) {
  ReportReader reader;
  TerminalMouse got;
  size_t fed = 0;
  EXPECT_EQ(Feed(reader, "<0;12", got, fed), ReportStep::kMore);
  EXPECT_EQ(Feed(reader, "3;7M", got, fed), ReportStep::kDone);
  EXPECT_EQ(got.x, 123);
  EXPECT_EQ(got.y, 7);
}

TEST(ReportReaderTest, GarbageIsNoReport) {
  for (std::string_view bytes :
       {"A", "<a", "<;1;1M", "<0;;1M", "<0;1M", "<0;1;1;1M", "<0;1;1X", "<0;999999", "M\x01"}) {
    ReportReader reader;
    TerminalMouse got;
    size_t fed = 0;
    EXPECT_EQ(Feed(reader, bytes, got, fed), ReportStep::kBroken) << bytes;
  }
}

TEST(ReportReaderTest, ButtonCodesGiveTheirActions) {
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

}  // namespace
