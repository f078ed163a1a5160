// Directory listings of word files and text files, and the load menu.
#pragma once

#include <string>
#include <string_view>

namespace files {

// The 8-character listing field of a base name as found on disk: upper case,
// padded with spaces; "" when the name cannot be listed (empty, longer than 8
// characters, or holding anything but letters and digits).
std::string ListedName(std::string_view base_name);

// Fills file_names and file_count with the sorted word files; sets name_listed.
void ListWordFiles();
// Sets text_file_exists for the text file named by entry_text.
void FindTextFile();
// The load menu: scroll the word files and load one with ENTER; ESC sets abort_flag.
void LoadFileMenu();
// Tells that there are no word files and waits for one key.
void NoFilesMessage();

}  // namespace files
