// Loading the word file a dialog named.
#include "files/word_file.h"

#include <string>

#include "devices/disk.h"
#include "model/state.h"
#include "model/word_file.h"

namespace files {

void LoadWordFile() {
  model::ProgramState& s = model::state();
  if (s.abort_flag == 1) return;
  // Read first, so that a file that cannot be read changes nothing.
  std::string bytes = devices::ReadFileBytes(model::WordFilePath(s.entry_text));
  s.file_name = s.entry_text;
  model::LoadWords(bytes);
}

}  // namespace files
