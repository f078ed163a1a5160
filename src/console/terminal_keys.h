// The terminal's keys as the console's raw key codes: function, cursor and keypad
// keys as curses reports them, Enter and the Backspace variants; and the reading of
// a terminfo string capability, which the backend and the type check use too.
#pragma once

namespace console {

// A string capability of the terminal's terminfo entry; nullptr when it has none.
const char* Capability(const char* name);

// Looks up the codes curses gives the keypad keys that have no fixed curses name
// (the middle row and column, 0, the point and the operators); after keypad mode
// is on; teaches curses the other common sequences of Home and End.
void LearnKeypadKeys();

// The raw key code of what curses read: a key code when is_code, else a character;
// kNoKey for a key the program has no use for.
int MapKey(bool is_code, int ch);

}  // namespace console
