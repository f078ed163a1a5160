// The shared journey steps.
#include "e2e/journeys.h"

#include <gtest/gtest.h>

namespace e2e {

bool ReachMainMenu(Session& session) {
  for (int waited = 0; waited < 10000; waited += 100) {
    std::string screen = session.Screen();
    if (screen.find("(2) ..... CREATE a new puzzle.") != std::string::npos) return true;
    if (screen.find("Press <SPACEBAR>") != std::string::npos) session.Type("x");
    session.Settle(100);
  }
  return false;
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

ScreenGrid ReadGrid(Session& session) {
  ScreenGrid grid;
  for (int row = 2; row <= 22; ++row) {
    std::string letters;
    int first = 0;
    for (int col = 1; col <= 41; col += 2) {
      std::string ch = session.CellAt(row, col).ch;
      if (ch.size() == 1 && ch[0] >= 'A' && ch[0] <= 'Z') {
        if (first == 0) first = col;
        letters += ch[0];
      }
    }
    if (letters.empty()) continue;
    if (grid.top == 0) {
      grid.top = row;
      grid.left = first;
    }
    grid.rows.push_back(letters);
  }
  return grid;
}

void StartPuzzle(Session& session, std::initializer_list<std::string> words) {
  CreateList(session, words);
  if (::testing::Test::HasFatalFailure()) return;
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForText("<F8> CHEAT", 15000)) << session.Screen();
  std::string total = "TOTAL WORDS : " + std::to_string(words.size()) + " ";
  ASSERT_TRUE(session.WaitForTextAt(1, 43, total)) << session.Screen();
  // The list of words to find is drawn after the legend, the cursor shown last.
  ASSERT_TRUE(WaitUntil(session, [&] {
    std::string screen = session.Screen();
    for (const std::string& word : words) {
      if (screen.find(word) == std::string::npos) return false;
    }
    return session.CursorVisible();
  })) << session.Screen();
}

std::vector<CellInfo> ScreenCells(Session& session) {
  std::vector<CellInfo> cells;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) cells.push_back(session.CellAt(row, col));
  }
  return cells;
}

bool WaitForScreen(Session& session, const std::vector<CellInfo>& cells, int timeout_ms) {
  return WaitUntil(
      session,
      [&] {
        std::vector<CellInfo> now = ScreenCells(session);
        for (size_t i = 0; i < cells.size(); ++i) {
          if (now[i].ch != cells[i].ch || now[i].fg != cells[i].fg || now[i].bg != cells[i].bg ||
              now[i].blink != cells[i].blink) {
            return false;
          }
        }
        return true;
      },
      timeout_ms);
}

}  // namespace e2e
