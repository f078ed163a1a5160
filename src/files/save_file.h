// Saving the word list and the save-changes question.
#pragma once

namespace files {

// The "SAVE FILE ?" dialog; file_saved tells whether it wrote the file.
void SaveFileDialog();
// Asks whether to save a changed list; returns once it is saved or dropped.
void SaveChangesPrompt();

}  // namespace files
