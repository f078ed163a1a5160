// The files dialogs' own record: the word-file listing, the name it seeks and what
// the last save and text-file check found.
#pragma once

#include <string>
#include <vector>

namespace files {

constexpr int kMaxFileNames = 300;

struct FilesState {
  int file_count = 0;                   // 0..300
  std::vector<std::string> file_names;  // 8-character fields, sorted
  int text_file_exists = 0;             // 0/1
  std::string sought_name;              // the name the next word-file listing seeks
  int name_listed = 0;                  // 0/1
  int file_saved = 0;                   // 0/1
};

// The one instance.
inline FilesState& state() {
  static FilesState s;
  return s;
}

// Every field at its start value (also used by tests between cases).
inline void ResetState() { state() = FilesState{}; }

}  // namespace files
