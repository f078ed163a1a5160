// Loading the word file a dialog named: refused, with the reason kept for the load
// menu, when its profile cannot be had or its letters cannot be drawn; the items it
// skipped are kept for the bottom-row note and a later save over the file.
#include "files/word_file.h"

#include <string>

#include "devices/disk.h"
#include "files/state.h"
#include "model/letter_table.h"
#include "model/state.h"
#include "model/word_file.h"
#include "terminal/letter_glyphs.h"
#include "widgets/state.h"

namespace files {
namespace {

// Whether any item of the list is beyond ASCII.
bool BeyondAscii(const std::string& bytes) {
  for (const std::string& item : model::ReadItems(bytes)) {
    if (!model::IsAscii(item)) return true;
  }
  return false;
}

}  // namespace

void LoadWordFile() {
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();
  FilesState& f = state();
  f.load_note.clear();
  if (d.abort_flag == 1) return;
  // Read first, so that a file that cannot be read changes nothing.
  std::string bytes = devices::ReadFileBytes(model::WordFilePath(d.entry_text));
  if (!terminal::LocaleIsUtf8() && BeyondAscii(bytes)) {
    f.load_note = "This list has letters beyond A to Z: they need a UTF-8 locale (LANG=C.UTF-8)";
    return;
  }
  model::SkippedItems skipped;
  try {
    skipped = model::LoadWords(bytes);
  } catch (const model::LanguageError& error) {
    f.load_note = error.what();
    return;
  }
  s.file_name = d.entry_text;
  f.skipped_file = d.entry_text;
  f.skipped = skipped.not_words;
}

std::string SkippedNote() {
  const std::vector<std::string>& items = state().skipped;
  if (items.empty()) return "";
  std::string note = std::to_string(items.size()) + (items.size() == 1 ? " item" : " items") +
                     " skipped, not words of this list:";
  for (size_t i = 0; i < items.size() && i < 3; ++i) note += (i == 0 ? " " : ", ") + items[i];
  if (items.size() > 3) note += ", ...";
  return note;
}

}  // namespace files
