// Loading a word file by the name the last dialog took.
#pragma once

namespace files {

// Loads the word file named by entry_text unless abort_flag is 1.
void LoadWordFile();

}  // namespace files
