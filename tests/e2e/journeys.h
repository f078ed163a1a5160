// Steps that several end-to-end journeys share: passing the title to the main menu, building a
// new list word by word, reading cells and waiting for a condition on the screen.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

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

}  // namespace e2e
