// The load menu: the listed word files in a scrolling window, one loaded with ENTER.
#pragma once

namespace files {

// The load menu: scroll the word files and load one with ENTER; ESC sets abort_flag.
void LoadFileMenu();
// Tells that there are no word files and waits for one key.
void NoFilesMessage();

}  // namespace files
