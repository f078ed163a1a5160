// The input parser (keys, sequences consumed whole, mouse reports in both forms)
// and the actions of button codes.
#include "terminal/mouse_report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/input_parser.h"

namespace {

using namespace terminal;

// What the parser makes of bytes fed at once, then (when expire) left past the ESC
// delay: each byte as itself, each report as "<button,x,y>" or "<button,x,y>m".
std::string Parse(std::string_view bytes, bool expire = true) {
  InputParser parser;
  for (char byte : bytes) parser.Feed(static_cast<unsigned char>(byte), false);
  if (expire) parser.Expire();
  std::string got;
  for (InputEvent event; parser.Take(event);) {
    if (event.kind != InputEvent::Kind::kMouse) {
      got += static_cast<char>(event.value);
      continue;
    }
    const TerminalMouse& m = event.mouse;
    got += "<" + std::to_string(m.button) + "," + std::to_string(m.x) + "," + std::to_string(m.y) +
           ">" + (m.released ? "m" : "");
  }
  return got;
}

TEST(InputParserTest, ReadsBothReportFormsToTheirEnd) {
  struct Case {
    std::string_view bytes;
    std::string_view want;
  } cases[] = {
      {"\033[<0;10;5M", "<0,10,5>"},                    // press
      {"\033[<32;11;5M", "<32,11,5>"},                  // moved with the button held
      {"\033[<0;11;5m", "<0,11,5>m"},                   // release
      {"\033[<65;80;25M", "<65,80,25>"},                // wheel down
      {"\033[<0;300;224M", "<0,300,224>"},              // past column 223
      {"\033[M !!", "<0,1,1>"},                         // the older form: each value plus 32
      {"\033[M#p9", "<3,80,25>"},                       // its release names no button
      {"\033[M \xc3\xa9", "<0,163,137>"},               // coordinate bytes past 0x7f
      {"a\033[<0;1;1Mb", "a<0,1,1>b"},                  // keys on either side
      {"\033[<0;1;1M\033[<0;1;1m", "<0,1,1><0,1,1>m"},  // two at once
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.bytes), c.want) << c.bytes;
}

// The hostile reports: a sequence is consumed whole to its final byte and dropped
// when it is no report; a byte that cannot go on with it ends it and is itself.
TEST(InputParserTest, NoByteOfABadOrCutReportBecomesAKey) {
  struct Case {
    std::string bytes;
    std::string_view want;
  } cases[] = {
      {"\033[<0;1000001;5M", ""},                    // a field too large
      {"\033[<-1;5;5M", ""},                         // a sign: an intermediate before parameters
      {"\033[<0;5", ""},                             // cut off, then the ESC delay passes
      {"\033[<", ""},                                //
      {"\033[<;1;1M", ""},                           // a field missing
      {"\033[<0;1;1;1M", ""},                        // a field too many
      {"\033[<0;1;1X", ""},                          // a final byte of no report
      {"\033[1;5A", ""},                             // a key this terminal type does not name
      {"\033[<0;5\033", "\033"},                     // ESC ends the report and is the key
      {"\033[<0;5\ry", "\ry"},                       // as does a control byte
      {"\033[<0;5\xc3y", "y"},                       // a byte past 0x7f ends it and is ignored
      {"\033[M \x01y", "\001y"},                     // the older form's bytes start at 32
      {"\033[<" + std::string(100, '1') + "M", ""},  // however long
      {"\033O5x", ""},                               // SS3 with parameters
      {"\033x", ""},                                 // Alt with a key
      {"\033\r", "\033\r"},                          // ESC, then Enter
      {"\033", "\033"},                              // ESC alone
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.bytes), c.want) << c.bytes;
}

TEST(InputParserTest, ACutReportGoesOnUntilTheDelayEndsIt) {
  InputParser parser;
  for (char byte : std::string_view("\033[<0;12")) parser.Feed(byte, false);
  EXPECT_TRUE(parser.InSequence());
  for (char byte : std::string_view("3;7M")) parser.Feed(byte, false);
  InputEvent event;
  ASSERT_TRUE(parser.Take(event));
  EXPECT_EQ(event.mouse.x, 123);
  EXPECT_FALSE(parser.InSequence());
  for (char byte : std::string_view("\033[<0;5")) parser.Feed(byte, false);
  parser.Expire();
  parser.Feed('y', false);
  ASSERT_TRUE(parser.Take(event));
  EXPECT_EQ(event.value, 'y');
}

// Bytes past ASCII are read as UTF-8 characters; what is no UTF-8 is dropped and
// the byte that broke a sequence is read on its own.
TEST(InputParserTest, BytesPastAsciiAreUtf8AndKeyCodesEndASequence) {
  struct Case {
    std::string_view bytes;
    std::vector<int> points;  // the events' values, in order
  } cases[] = {
      {"\xc3\xa9z", {0xe9, 'z'}},                 // é
      {"A\xcc\x88", {'A', 0x308}},                // A and a combining diaeresis
      {"\xd0\x96\xe2\x82\xac", {0x416, 0x20ac}},  // Ж and the euro sign
      {"\xf0\x9f\x98\x80", {0x1f600}},            // four bytes
      {"\xff\xfe\x80z", {'z'}},                   // no lead byte
      {"\xc3z", {'z'}},                           // a lead byte cut short
      {"\xc0\xaf\xe0\x80\xaf", {}},               // overlong forms
      {"\xed\xa0\x80\xf4\x90\x80\x80", {}},       // a surrogate, past U+10FFFF
  };
  for (const Case& c : cases) {
    InputParser parser;
    for (char byte : c.bytes) parser.Feed(static_cast<unsigned char>(byte), false);
    std::vector<int> got;
    for (InputEvent event; parser.Take(event);) {
      got.push_back(event.value);
      EXPECT_EQ(event.kind,
                event.value < 128 ? InputEvent::Kind::kByte : InputEvent::Kind::kCharacter);
    }
    EXPECT_EQ(got, c.points) << c.bytes;
  }
  InputParser parser;
  for (int byte : {'\033', '[', '\033'}) parser.Feed(byte, false);
  parser.Feed(0403, true);  // a key curses decoded, after ESC [ and then ESC alone
  InputEvent event;
  ASSERT_TRUE(parser.Take(event));
  EXPECT_EQ(event.kind, InputEvent::Kind::kByte);
  EXPECT_EQ(event.value, '\033');
  ASSERT_TRUE(parser.Take(event));
  EXPECT_EQ(event.kind, InputEvent::Kind::kCode);
  EXPECT_FALSE(parser.Take(event));
  EXPECT_FALSE(parser.InSequence());
}

TEST(MouseReportTest, ButtonCodesGiveTheirActions) {
  struct Case {
    int button;
    bool released;
    std::optional<MouseAction> want;
  } cases[] = {
      {0, false, MouseAction::kPress},    {0, true, MouseAction::kRelease},
      {32, false, MouseAction::kDrag},    {3, false, MouseAction::kRelease},
      {64, false, MouseAction::kWheelUp}, {65, false, MouseAction::kWheelDown},
      {64, true, std::nullopt},           {65, true, std::nullopt},         // the wheel's release
      {16, false, MouseAction::kPress},   {36, false, MouseAction::kDrag},  // with modifiers
      {1, false, std::nullopt},           {2, true, std::nullopt},          // middle, right
      {35, false, std::nullopt},                                            // no button held
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActionOf({c.button, 1, 1, c.released}), c.want) << c.button << " " << c.released;
  }
}

}  // namespace
