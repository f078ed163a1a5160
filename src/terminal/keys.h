// The terminal's keys as the console's raw key codes: function, cursor and keypad
// keys as curses reports them, Enter and the Backspace variants.
#pragma once

namespace terminal {

// Looks up the codes curses gives the keypad keys that have no fixed curses name
// (the middle row and column, 0, the point and the operators); after keypad mode
// is on; teaches curses the other common sequences of Home and End.
void LearnKeypadKeys();

// The raw key code of what curses read: a key code when is_code, else a character;
// kNoKey for a key the program has no use for.
int MapKey(bool is_code, int ch);

}  // namespace terminal
