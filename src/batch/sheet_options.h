// The options a teacher shapes the sheets with, as the batch run applies them: the
// clue list a word file may be, the checks that refuse options the list or the
// system cannot serve, the PDF's style, and the text layout's title, clues, hidden
// bank and message line.
#pragma once

#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "model/clue_list.h"
#include "sheets/puzzle_sheet.h"

namespace batch {

// The usage error of options the list or the system cannot serve, or "": --clues on
// a list without clues, a --font family fontconfig does not have.
std::string SheetOptionsProblem(const BatchOptions& options, bool clue_list,
                                const model::ClueList& clues);

// The sheets' style from the options and the list's clues.
sheets::SheetStyle SheetStyleOf(const BatchOptions& options, const model::ClueList& clues);

// The usage error of a --per-page whose shares cannot hold a grid of side: the
// largest side that fits is named when there is one.
std::string PerPageProblem(const BatchOptions& options, int side);

// The text layout of the puzzle standing in s as the options shape it: the
// title centred, the clues numbered and wrapped in place of the words, no words
// with --no-bank, and with a message a line to write it on.
std::vector<std::string> ShapedTextLines(const BatchOptions& options, const model::ProgramState& s,
                                         const std::vector<model::Clue>& clues);

// The answer key's lines after the grid as the options shape them: the numbers,
// words and clues, or with --no-bank the words.
std::vector<std::string> ShapedKeyLines(const BatchOptions& options, const model::ProgramState& s,
                                        const std::vector<model::Clue>& clues);

}  // namespace batch
