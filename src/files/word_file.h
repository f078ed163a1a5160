// The word file format: reading items and loading a list.
#pragma once

namespace files {

// Loads the word file named by entry_text unless abort_flag is 1.
void LoadWordFile();

}  // namespace files
