// The shared journey steps.
#include "e2e/journeys.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace e2e {

// The prompt gets 10 seconds, twice the default wait, as the program may still be starting up.
bool WaitForTitle(Session& session) {
  return session.WaitForTextAt(20, 11, "Press <SPACEBAR> for introduction", 10000);
}

// Either the title or the menu may be on the screen, so each poll looks for both and the menu
// alone ends the wait.
bool ReachMainMenu(Session& session) {
  const std::string choice = "(2) ..... CREATE a new puzzle.";
  bool key_sent = false;
  bool shown = WaitUntil(
      session,
      [&] {
        // The title can stay up for several polls after the key. Without key_sent each of them
        // would type another x, and the extra ones could reach the menu.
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

// count is the number of words after this one is added, so the caller keeps the running total. A
// failed ASSERT returns from this function only; callers have to check HasFatalFailure themselves.
void AddWord(Session& session, const std::string& word, int count) {
  session.Type("1");
  ASSERT_TRUE(session.WaitForText("Type the word you wish to ADD."));
  session.Type(word);
  session.SendKey(NamedKey::kEnter);
  // The blanks on both sides keep 1 from matching inside 11 or 12.
  ASSERT_TRUE(session.WaitForTextAt(2, 67, " " + std::to_string(count) + " ")) << session.Screen();
  // The number is right-aligned in two columns: 3 is awaited as " 3<", 12 as "12<".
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
    // Stops at the first word that failed, so later keys are not typed into a screen in an unknown
    // state.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

std::string CellsAt(Session& session, int row, int col, int len) {
  std::string text;
  for (int c = col; c < col + len; ++c) text += session.CellAt(row, c).ch;
  return text;
}

// Checked again on each frame that comes, and at least every 50 ms for what does not
// show on the screen (a file, a print job).
bool WaitUntil(Session& session, const std::function<bool()>& done, int timeout_ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!done()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    session.AwaitFrame(static_cast<int>(std::min<long>(left.count(), 50)));
  }
  return true;
}

namespace {

// Up and left are negative. Locate tries the directions in this order, so it decides which one is
// reported when a word reads in several from the same cell.
constexpr Direction kDirections[] = {
    {-1, -1, NamedKey::kHome}, {-1, 0, NamedKey::kUp},   {-1, 1, NamedKey::kPgUp},
    {0, -1, NamedKey::kLeft},  {0, 1, NamedKey::kRight}, {1, -1, NamedKey::kEnd},
    {1, 0, NamedKey::kDown},   {1, 1, NamedKey::kPgDn},
};

}  // namespace

ScreenGrid ReadGrid(Session& session) {
  ScreenGrid grid;
  for (int row = 2; row <= 22; ++row) {
    std::string letters;
    int first = 0;
    for (int col = 1; col <= 41; col += 2) {
      std::string ch = session.CellAt(row, col).ch;
      // The size test drops characters that take several bytes in UTF-8, and the range test drops
      // blanks, digits and lower case.
      if (ch.size() == 1 && ch[0] >= 'A' && ch[0] <= 'Z') {
        if (first == 0) first = col;
        letters += ch[0];
      }
    }
    if (letters.empty()) continue;
    // 0 can mean "not found yet" because the scan starts at row 2. The first row with letters
    // fixes the origin, so grid cell (r, c) stands at screen row top + r, column left + 2 * c.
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
  // The closing blank keeps a total of 1 from matching 12.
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

// Cells go row by row, so (row, col) has the index (row - 1) * 80 + col - 1. WaitForScreen pairs
// cells by this index and needs its argument in the same order.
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

// A copy of the program that any user may run (a checkout under a private home
// directory is out of another user's reach).
std::vector<std::string> NobodyArgs(const std::vector<std::string>& env) {
  static const std::string binary = [] {
    std::string dir = MakeTempDir();
    EXPECT_EQ(::chmod(dir.c_str(), 0755), 0);
    std::filesystem::path copy = std::filesystem::path(dir) / "quillorama";
    std::filesystem::copy_file(QUILLORAMA_BINARY, copy);
    std::filesystem::permissions(copy, std::filesystem::perms(0755));
    return copy.string();
  }();
  std::vector<std::string> args = {"--reuid=65534", "--regid=65534", "--clear-groups"};
  if (!env.empty()) {
    args.emplace_back("/usr/bin/env");
    args.insert(args.end(), env.begin(), env.end());
  }
  args.push_back(binary);
  return args;
}

std::string DirWithMode(mode_t mode) {
  std::string dir = MakeTempDir();
  // chmod sets the bits exactly, whatever the umask is.
  EXPECT_EQ(::chmod(dir.c_str(), mode), 0);
  return dir;
}

std::string WordDir(std::initializer_list<const char*> names) {
  std::string dir = MakeTempDir();
  // The temporary stream closes at the end of the statement, so each file is fully written before
  // the directory is returned.
  for (const char* name : names) std::ofstream(dir + "/" + name + ".Q_R") << "\"CAT\"\r\n";
  return dir;
}

namespace {

// Whether the terminal was last told to switch mode on (on_off 'h') or off ('l').
bool LastSet(const Session& session, const std::string& mode, char on_off) {
  const std::string& out = session.Output();
  size_t on = out.rfind("\x1b[?" + mode + "h");
  size_t off = out.rfind("\x1b[?" + mode + "l");
  if (on_off == 'h') return on != std::string::npos && (off == std::string::npos || off < on);
  return off != std::string::npos && (on == std::string::npos || on < off);
}

}  // namespace

::testing::AssertionResult ReportingOn(const Session& session) {
  if (session.ReportsDrags() && LastSet(session, "1002", 'h') && LastSet(session, "1006", 'h')) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "button-event tracking with SGR reports is not on";
}

::testing::AssertionResult ReportingOff(const Session& session) {
  // An explicit switch-off is required, so a program that never touched the modes does not pass.
  if (!session.ReportsDrags() && LastSet(session, "1002", 'l') && LastSet(session, "1006", 'l')) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the mouse modes were not switched off";
}

// The grid is taken as square: n, the number of rows, bounds the columns too. CAT from (0, 2) with
// steps 1 and -1 is compared at (0, 2), (1, 1) and (2, 0).
bool ReadsAt(const ScreenGrid& grid, const std::string& word, int r, int c, int dr, int dc) {
  const int n = static_cast<int>(grid.rows.size());
  for (int k = 0; k < static_cast<int>(word.size()); ++k) {
    int rr = r + dr * k;
    int cc = c + dc * k;
    if (rr < 0 || cc < 0 || rr >= n || cc >= n || grid.rows[rr][cc] != word[k]) return false;
  }
  return true;
}

// Scans row by row and stops at the first match; r0, c0 and dir stay untouched when there is none.
bool Locate(const ScreenGrid& grid, const std::string& word, int& r0, int& c0, Direction& dir) {
  int n = static_cast<int>(grid.rows.size());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (const Direction& d : kDirections) {
        if (ReadsAt(grid, word, r, c, d.dr, d.dc)) {
          r0 = r;
          c0 = c;
          dir = d;
          return true;
        }
      }
    }
  }
  return false;
}

std::vector<ListEntry> ReadList(Session& session) {
  std::vector<ListEntry> entries;
  // The list is read down each column before the next. Columns start 13 apart and 12 characters
  // are taken, which leaves out the one between them.
  for (int col : {43, 56, 69}) {
    for (int row = 2; row <= 21; ++row) {
      std::string text = session.Row(row).substr(col - 1, 12);
      std::string word = text.substr(0, text.find(' '));
      if (!word.empty()) entries.push_back({word, row, col});
    }
  }
  return entries;
}

bool MoveCursor(Session& session, const ScreenGrid& grid, int& row, int& col, int to_row,
                int to_col) {
  auto at = [&] {
    return WaitUntil(session, [&] {
      return session.CursorRow() == grid.top + row && session.CursorCol() == grid.left + 2 * col;
    });
  };
  for (; row < to_row; ++row) session.SendKey(NamedKey::kDown);
  for (; row > to_row; --row) session.SendKey(NamedKey::kUp);
  if (!at()) return false;
  for (; col < to_col; ++col) session.SendKey(NamedKey::kRight);
  for (; col > to_col; --col) session.SendKey(NamedKey::kLeft);
  return at();
}

void MarkWord(Session& session, int& row, int& col, const Direction& dir, int letters) {
  session.SendKey(NamedKey::kSpace);
  // SPACE already covers the first letter, so a word of five letters takes four moves: from (4, 0)
  // up and to the right it ends at (0, 4), where a following MoveCursor starts.
  for (int k = 1; k < letters; ++k) {
    session.SendKey(dir.key);
    row += dir.dr;
    col += dir.dc;
  }
}

bool MarkWordAt(Session& session, const ScreenGrid& grid, const std::string& word, int letters,
                int& row, int& col) {
  int r0 = 0;
  int c0 = 0;
  Direction dir{};
  if (!Locate(grid, word, r0, c0, dir) || !MoveCursor(session, grid, row, col, r0, c0)) {
    return false;
  }
  MarkWord(session, row, col, dir, letters);
  session.SendKey(NamedKey::kEnter);
  return true;
}

}  // namespace e2e
