// Hostile and broken input on the real program: bytes it cannot decode, and mouse
// reports rejected, cut off or in the older form, on the screens that take keys.
// None of it may end the program or reach a screen as a key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"

namespace {

using e2e::NamedKey;
using e2e::Session;

// Reports no screen may take as a key, each sent whole.
const std::vector<std::string> kPayloads = {
    "\x1b[<0;1000001;5M",  // a column too large: "1;5M" must not type
    "\x1b[<-1;5;5M",       // a signed button
    "\x1b[<0;5",           // cut off
    "\x1b[<",              // cut off at once
    "\x1b[M\xc3\xa9!",     // the older form with coordinate bytes past 0x7f
    "\x1b[M\xc3\xa9",      // the same, cut off
    "\x1b[<64;40;14m",     // a wheel release
    "\x1b[<0;1;1;1;1M",    // a field too many
    "\x1b[1;5Z",           // a key no terminal type names
    "\xc3",                // half an é
    "\xff\xfe",            // no UTF-8 at all
};

// Sends every payload and checks that the screen stands as it was.
void ExpectNoPayloadActs(Session& session) {
  session.Settle(100);
  std::string before = session.Screen();
  for (const std::string& payload : kPayloads) {
    session.Send(payload);
    session.Settle(60);
    EXPECT_EQ(session.Screen(), before) << "after " << ::testing::PrintToString(payload);
  }
  EXPECT_EQ(session.WaitExit(0), -1);
}

TEST(InputE2e, NoReportActsOnTheMainMenu) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  ExpectNoPayloadActs(session);
  session.Type("1");  // the menu listens still
  EXPECT_TRUE(session.WaitForText("NO data files found on disk.")) << session.Screen();
}

TEST(InputE2e, NoReportActsAtAYesNoQuestionAndACutReportKeepsTheNextKey) {
  Session session;
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForTextAt(23, 20, " Do you really want to quit Quillorama Y/N "));
  ExpectNoPayloadActs(session);
  session.Send("\x1b[<0;5");
  session.Settle(60);
  session.Type("y");
  EXPECT_EQ(session.WaitExit(), 0);
}

TEST(InputE2e, NoReportActsOnTheLoadMenu) {
  Session session(e2e::WordDir({"ANT", "BEE", "CAT"}));
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Type("1");
  ASSERT_TRUE(session.WaitForTextAt(16, 36, "ANT     ")) << session.Screen();
  ExpectNoPayloadActs(session);
  session.SendKey(NamedKey::kDown);
  EXPECT_TRUE(session.WaitForTextAt(16, 36, "BEE     ")) << session.Screen();
}

// Six words without a common letter never fit a side of 4: the build runs until
// ESC. No payload ends it, and ESC after a cut report still does.
TEST(InputE2e, NoReportActsDuringABuildAndACutReportKeepsTheNextEsc) {
  Session session("", e2e::FastClock());
  e2e::CreateList(session, {"ABC", "DEF", "GHI", "JKL", "MNO", "PQR"});
  ASSERT_FALSE(HasFatalFailure());
  session.Type("3");
  ASSERT_TRUE(session.WaitForText("to RESIZE the puzzle")) << session.Screen();
  session.Type("4");
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 37, " 4")) << session.Screen();
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForText("< ESC > TO ABORT")) << session.Screen();
  for (const std::string& payload : kPayloads) {
    session.Send(payload);
    session.Settle(60);
    EXPECT_NE(session.Screen().find("< ESC > TO ABORT"), std::string::npos)
        << ::testing::PrintToString(payload);
  }
  session.Send("\x1b[<");
  session.Settle(60);
  session.SendKey(NamedKey::kEsc);
  EXPECT_TRUE(session.WaitForTextAt(19, 7, " <ESC> - QUIT ")) << session.Screen();
}

// Two é arriving byte by byte, and bytes that are no UTF-8 at all, 33 ms apart: the
// program waits on, and the changed list can still be saved.
TEST(InputE2e, BytesSplitOrUndecodableAreNoHangUp) {
  Session session;
  e2e::CreateList(session, {"ZEBRA"});
  ASSERT_FALSE(HasFatalFailure());
  session.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(session.WaitForText("Save now (Y/N)")) << session.Screen();
  for (const char* byte : {"\xc3", "\xa9", "\xc3", "\xa9"}) {
    session.Send(byte);
    session.Settle(5);
  }
  for (int i = 0; i < 4; ++i) {
    session.Send("\xff");
    session.Settle(33);
  }
  session.Settle(200);
  EXPECT_EQ(session.WaitExit(0), -1);
  EXPECT_TRUE(session.WaitForText("Save now (Y/N)", 0)) << session.Screen();
  session.Type("n");
  EXPECT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
}

}  // namespace
