// The shared journey steps.
#include "e2e/journeys.h"

#include <gtest/gtest.h>

namespace e2e {

bool WaitForTitle(Session& session) {
  return session.WaitForTextAt(20, 11, "Press <SPACEBAR> for introduction", 10000);
}

bool ReachMainMenu(Session& session) {
  const std::string choice = "(2) ..... CREATE a new puzzle.";
  bool key_sent = false;
  bool shown = WaitUntil(
      session,
      [&] {
        if (!key_sent && session.Row(20).find("Press <SPACEBAR>") != std::string::npos) {
          session.Type("x");
          key_sent = true;
        }
        return CellsAt(session, 16, 26, 30) == choice;
      },
      10000);
  // Found again through the harness's wait, which reads the rest of the menu's frame.
  return shown && session.WaitForTextAt(16, 26, choice, 0);
}

void AddWord(Session& session, const std::string& word, int count) {
  session.Type("1");
  ASSERT_TRUE(session.WaitForText("Type the word you wish to ADD."));
  session.Type(word);
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(2, 67, " " + std::to_string(count) + " ")) << session.Screen();
  ASSERT_TRUE(session.WaitForTextAt(23, 75, (count < 10 ? " " : "") + std::to_string(count) + "<"))
      << session.Screen();
}

void CreateList(Session& session, std::initializer_list<std::string> words) {
  ASSERT_TRUE(ReachMainMenu(session)) << session.Screen();
  session.Type("2");
  ASSERT_TRUE(session.WaitForTextAt(23, 75, " 0<")) << session.Screen();
  int count = 0;
  for (const std::string& word : words) {
    AddWord(session, word, ++count);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

std::string CellsAt(Session& session, int row, int col, int len) {
  std::string text;
  for (int c = col; c < col + len; ++c) text += session.CellAt(row, c).ch;
  return text;
}

bool WaitUntil(Session& session, const std::function<bool()>& done, int timeout_ms) {
  for (int waited = 0; !done(); waited += 50) {
    if (waited >= timeout_ms) return false;
    session.Settle(50);
  }
  return true;
}

}  // namespace e2e
