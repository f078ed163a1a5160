// The files dialogs' own record: the word-file listing (and what it left out), the
// name it seeks and what
// the last save and text-file check found.
#pragma once

#include <string>
#include <vector>

namespace files {

constexpr int kMaxFileNames = 300;

// The word files a listing left out, by why.
struct UnlistedFiles {
  int too_long = 0;    // base names longer than 8 characters
  int odd_names = 0;   // base names with spaces or other characters
  int past_limit = 0;  // names beyond the kMaxFileNames listed
};

struct FilesState {
  int file_count = 0;                   // 0..300
  std::vector<std::string> file_names;  // 8-character fields, sorted
  int text_file_exists = 0;             // 0/1
  std::string sought_name;              // the name the next word-file listing seeks
  int name_listed = 0;                  // 0/1
  UnlistedFiles unlisted;               // what the listing left out
  int file_saved = 0;                   // 0/1
  std::string load_note;                // the next load menu's bottom row: why a load was refused
  std::string skipped_file;             // the word file whose last load skipped items
  std::vector<std::string> skipped;     // those items, trimmed, in list order
};

// The one instance.
inline FilesState& state() {
  static FilesState s;
  return s;
}

// Every field at its start value (also used by tests between cases).
inline void ResetState() { state() = FilesState{}; }

}  // namespace files
