// Word-file listings and the load menu. Until the word files are built, the listing
// finds nothing and the load menu comes straight back.
#include "files/listing.h"

namespace files {

void ListWordFiles() {}

void FindTextFile() {}

void LoadFileMenu() {}

void NoFilesMessage() {}

}  // namespace files
