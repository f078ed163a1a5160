// Steps that several end-to-end journeys share: passing the title to the main menu,
// building a new list word by word, reading cells and waiting for a condition on the
// screen, reading the puzzle off the screen and marking its words.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace e2e {

// Waits until the title runs (its prompt is on the screen).
bool WaitForTitle(Session& session);

// Waits for the main menu; a title shown first is ended with a key that asks for no
// introduction.
bool ReachMainMenu(Session& session);

// Adds a word through key 1 of the options menu and waits until the panel and the
// menu's last row show the new word count.
void AddWord(Session& session, const std::string& word, int count);

// From the main menu: CREATE, then each word added in turn.
void CreateList(Session& session, std::initializer_list<std::string> words);

// The len cells of a row from col, as UTF-8.
std::string CellsAt(Session& session, int row, int col, int len);

// Reads the program's output until done holds; false when timeout_ms pass first.
bool WaitUntil(Session& session, const std::function<bool()>& done, int timeout_ms = 5000);

// A direction of the grid, in grid cells, and the key that moves the cursor along it.
struct Direction {
  int dr, dc;
  NamedKey key;
};

// The grid as the puzzle screen shows it: its first screen row and column, and its
// letters.
struct ScreenGrid {
  int top = 0;
  int left = 0;  // screen column of the first cell
  std::vector<std::string> rows;
};

// Reads the letters standing in rows 2..22, columns 1..41 (a cell every second
// column, starting on an odd one).
ScreenGrid ReadGrid(Session& session);

// From the main menu: a new list of words, then ENTER, waiting for the finished
// puzzle screen with its list of words to find.
void StartPuzzle(Session& session, std::initializer_list<std::string> words);

// Every cell of the screen: its character, colours and blink.
std::vector<CellInfo> ScreenCells(Session& session);
// Reads output until the screen equals cells; false when timeout_ms pass first.
bool WaitForScreen(Session& session, const std::vector<CellInfo>& cells, int timeout_ms = 5000);

// The program run as the unprivileged user 65534 (root ignores permission bits): the
// binary for a Session, and its arguments, which start a copy of the program any user
// may run, wherever the build tree lies, with the environment entries env given to
// the program alone (the fast clock's: libfaketime in setpriv, which runs as root,
// would share the clock through memory the program may not open).
constexpr const char* kSetpriv = "/usr/bin/setpriv";
std::vector<std::string> NobodyArgs(const std::vector<std::string>& env = {});

// A fresh temporary directory with the given permission bits.
std::string DirWithMode(mode_t mode);

// A fresh temporary directory holding word files of the given names, one word each.
std::string WordDir(std::initializer_list<const char*> names);

// Whether the terminal was last told to report drags with SGR reports (button-event
// tracking and mode 1006 on), and whether it was last told to stop both.
::testing::AssertionResult ReportingOn(const Session& session);
::testing::AssertionResult ReportingOff(const Session& session);

// Whether word reads in the grid from cell (r, c) with the steps dr and dc.
bool ReadsAt(const ScreenGrid& grid, const std::string& word, int r, int c, int dr, int dc);

// Where a word lies in the grid: its first cell and its direction; false if nowhere.
bool Locate(const ScreenGrid& grid, const std::string& word, int& r0, int& c0, Direction& dir);

// A word of the puzzle screen's list of words to find and where it stands.
struct ListEntry {
  std::string word;
  int row, col;
};

std::vector<ListEntry> ReadList(Session& session);

// Moves the play cursor from grid cell (row, col) to (to_row, to_col) with the arrow
// keys, the moves down or up first, each run waited for until the cursor stands at its
// end (the program keeps at most 15 keys waiting); row and col follow it. False when
// the cursor does not get there.
bool MoveCursor(Session& session, const ScreenGrid& grid, int& row, int& col, int to_row,
                int to_col);

// SPACE on the cursor's cell, then one key along dir for each further letter of a
// word of length letters; row and col follow the cursor. ENTER is left to the caller.
void MarkWord(Session& session, int& row, int& col, const Direction& dir, int letters);

// Finds word in the grid ('#' stands for any letter), moves the cursor there from grid
// cell (row, col), marks its letters and presses ENTER; row and col follow the cursor.
// False, with nothing typed, when the grid does not hold the word, and false when the
// cursor does not get there.
bool MarkWordAt(Session& session, const ScreenGrid& grid, const std::string& word, int letters,
                int& row, int& col);

}  // namespace e2e
