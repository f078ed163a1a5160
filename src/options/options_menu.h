// The options menu: the status panel, the word slots and the menu of options.
#pragma once

namespace options {

// Runs the options menu until ESC; returns with abort_flag 1.
void RunOptionsMenu();

}  // namespace options
