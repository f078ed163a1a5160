// Word files. Until they are built, nothing is loaded.
#include "files/word_file.h"

namespace files {

void LoadWordFile() {}

}  // namespace files
