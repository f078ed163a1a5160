// Saving word files. Until it is built, key 5 does nothing and ESC leaves unasked.
#include "files/save_file.h"

namespace files {

void SaveFileDialog() {}

void SaveChangesPrompt() {}

}  // namespace files
