// Grid completion: filler letters in every empty cell, the filler marks, the text
// line of each grid row, the completion signal and the announcement.
#pragma once

#include <string_view>

namespace generate {

// Clears filler_mark over every cell a grid may use, before a run places words.
void ClearFillerMarks();

// Fills the empty cells with random letters (A and Z half as often as the others),
// marks them in filler_mark and builds row_text; with show, draws each filler cell.
// The first empty cells, row by row from the top left, take message's letters in
// turn (as many as there are cells for them), and only the cells after them draw.
void CompleteGrid(bool show, std::string_view message = {});

// The rising signal of a finished puzzle.
void CompletionSignal();

// " Quillorama puzzle sorted ok. " and its pause; a disguised grid then shows its
// letters.
void AnnounceFinished();

}  // namespace generate
