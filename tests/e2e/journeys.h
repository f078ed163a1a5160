// Steps that several end-to-end journeys share: reaching the main menu, building a
// new list word by word, reading cells and waiting for a condition on the screen.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace e2e {

// Waits for the main menu, ending a title screen with a key if one is shown first.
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

// The grid as the screen shows it: its first screen row and column, and its letters.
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

}  // namespace e2e
