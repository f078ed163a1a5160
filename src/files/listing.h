// Directory listings of word files and text files.
#pragma once

#include <string>
#include <string_view>

namespace files {

// The width of a listed name: a base name of up to 8 characters.
constexpr int kNameWidth = 8;

// The 8-character listing field of a base name as found on disk: upper case,
// padded with spaces; "" when the name cannot be listed (empty, longer than 8
// characters, or holding anything but letters and digits).
std::string ListedName(std::string_view base_name);

// Fills file_names and file_count with the sorted word files, and unlisted with the
// count of those it cannot list; sets name_listed.
void ListWordFiles();

// Sets text_file_exists when anything holds the name of the text file entry_text
// names (a file, a folder, a link even when it points nowhere), whatever its case.
void FindTextFile();

}  // namespace files
