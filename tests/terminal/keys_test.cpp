// The terminal's keys to raw codes: every form of Backspace erases, whichever of DEL
// and ^H the terminal type names as its Backspace key (curses reports that one as
// KEY_BACKSPACE and passes the other through as a character); Enter in its forms;
// extended keys by their scan codes; characters outside ASCII dropped.
#include "terminal/keys.h"

#include <gtest/gtest.h>

#include "console/keyboard.h"
#include "terminal/backend.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

namespace {

using namespace console;

TEST(MapKeyTest, EachFormOfAKeyGivesItsRawCode) {
  struct Case {
    const char* name;
    bool is_code;
    int ch;
    int raw;
  } cases[] = {
      {"DEL where the terminal's Backspace is ^H", false, 127, terminal::kBackspace},
      {"^H where the terminal's Backspace is DEL", false, 8, terminal::kBackspace},
      {"the terminal's own Backspace key", true, KEY_BACKSPACE, terminal::kBackspace},
      {"carriage return", false, '\r', terminal::kEnter},
      {"line feed", false, '\n', terminal::kEnter},
      {"keypad Enter", true, KEY_ENTER, terminal::kEnter},
      {"a letter", false, 'q', 'q'},
      {"ESC", false, 27, terminal::kEsc},
      {"a byte outside ASCII", false, 0xe9, terminal::kNoKey},
      {"Up", true, KEY_UP, terminal::kExtended + terminal::kScanUp},
      {"Delete", true, KEY_DC, terminal::kExtended + terminal::kScanDel},
      {"F1", true, KEY_F(1), terminal::kExtended + terminal::kScanF1},
      {"F12", true, KEY_F(12), terminal::kExtended + terminal::kScanF12},
      {"Shift-Tab", true, KEY_BTAB, terminal::kExtended + terminal::kScanBackTab},
      {"keypad 7", true, KEY_A1, terminal::kKeypad + '7'},
      {"a key without use", true, KEY_F(20), terminal::kNoKey},
  };
  for (const Case& c : cases) EXPECT_EQ(terminal::MapKey(c.is_code, c.ch), c.raw) << c.name;
}

}  // namespace
