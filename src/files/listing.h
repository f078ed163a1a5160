// Directory listings of word files and text files.
#pragma once

#include <string>
#include <string_view>

namespace files {

// Fills file_names and file_count with the sorted word files, and unlisted with the
// count of those it cannot list; sets name_listed.
void ListWordFiles();

// Sets text_file_exists when anything holds the name of the text file entry_text
// names (a file, a folder, a link even when it points nowhere), whatever its case.
void FindTextFile();

}  // namespace files
