// Start-up: everything from the first step of the program to the main menu's first
// drawing, in its fixed order.
#pragma once

#include <stdexcept>

#include "console/errors.h"

namespace frame {

// The user gave up at the write-protected message of the start-up disk check: the
// program ends (main restores the terminal and names this on stderr, status 1).
struct DirectoryNotWritable : std::runtime_error {
  DirectoryNotWritable() : std::runtime_error("the current directory cannot be written") {}
};

// Installs handler as the error handler, prepares the screen, saves the keyboard
// toggles, checks the directory can be written, runs the title, sets the start
// values, lists the word files and shows the introduction when SPACE ended the
// title. Leaves page 0 selected, ready for the main menu.
void StartUp(console::ErrorHook handler);

}  // namespace frame
