// The load menu: the listed word files in a scrolling window, one loaded with ENTER.
#pragma once

namespace files {

// The load menu: scroll the word files and load one with ENTER; ESC sets abort_flag.
// False when the chosen file could not be loaded (the reason has been shown and
// nothing has changed), so the caller lists the files again and reopens the menu.
bool LoadFileMenu();
// Tells that there are no word files and waits for one key.
void NoFilesMessage();

}  // namespace files
