// Loading the word file a dialog named.
#include "files/word_file.h"

#include <string>

#include "devices/disk.h"
#include "model/state.h"
#include "model/word_file.h"
#include "widgets/state.h"

namespace files {

void LoadWordFile() {
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();
  if (d.abort_flag == 1) return;
  // Read first, so that a file that cannot be read changes nothing.
  std::string bytes = devices::ReadFileBytes(model::WordFilePath(d.entry_text));
  s.file_name = d.entry_text;
  model::LoadWords(bytes);
}

}  // namespace files
