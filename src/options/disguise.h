// The disguise option (menu key 4): whether a run hides the grid behind digits.
#pragma once

namespace options {

// Asks Y or N: whether the run hides the grid behind digits; ESC counts as N.
void DisguiseDialog();

}  // namespace options
