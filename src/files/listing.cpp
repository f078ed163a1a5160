// Word-file and text-file listings built from the directory's entries: upper-case
// 8-character names, sorted, with no scratch file left behind.
#include "files/listing.h"

#include <algorithm>
#include <vector>

#include "devices/disk.h"
#include "files/state.h"
#include "model/state.h"
#include "model/word_file.h"
#include "terminal/text.h"
#include "widgets/state.h"

namespace files {

void ListWordFiles() {
  FilesState& s = state();
  s.file_names.clear();
  s.file_count = 0;
  s.name_listed = 0;
  s.unlisted = {};
  // Every word file on disk counts for name_listed, also those beyond the limit,
  // so that a save never overwrites an existing file without asking.
  for (const std::string& base : devices::ListFiles(model::kWordFileExt)) {
    std::string field = model::ListedName(base);
    if (field.empty()) {
      ++(base.size() > model::kNameWidth ? s.unlisted.too_long : s.unlisted.odd_names);
      continue;
    }
    if (terminal::TrimRight(field) == s.sought_name) s.name_listed = 1;
    bool known = std::find(s.file_names.begin(), s.file_names.end(), field) != s.file_names.end();
    if (known) continue;
    if (s.file_count == kMaxFileNames) {
      ++s.unlisted.past_limit;
      continue;
    }
    s.file_names.push_back(field);
    ++s.file_count;
  }
  std::sort(s.file_names.begin(), s.file_names.end());
}

void FindTextFile() {
  FilesState& f = state();
  widgets::DialogState& d = widgets::state();
  f.text_file_exists = devices::NameInUse(d.entry_text + ".TXT") ? 1 : 0;
}

}  // namespace files
