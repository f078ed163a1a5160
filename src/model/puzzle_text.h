// The puzzle as plain text lines: the printout, the text file and the answer key.
// All are made from the stored grid rows (row_text) and the grid, never the screen,
// so found words and a selection in progress reach neither paper nor file. Words
// line up in columns of 14 characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devices/devices.h"
#include "model/state.h"

namespace model {

// A text that always holds exactly 14 characters: a longer one is cut, a shorter
// one padded with spaces on the right. Lines words up in columns.
class ColumnCell {
 public:
  ColumnCell& operator=(std::string_view text);
  const std::string& str() const { return text_; }

 private:
  std::string text_ = std::string(14, ' ');
};

// The rows of a word list of count words in columns columns, filled down the first
// column, then down the next: count / columns rounded half to even, plus one when
// that falls short of the exact quotient.
int ListRows(int count, int columns);

// The document format of the text layout's printout: UTF-8 text for a list read
// under a language profile, else plain text as ever.
devices::DocumentFormat TextFormat();

// A puzzle's title: "QUILLORAMA PUZZLE " and its list's name (file_name).
std::string PuzzleTitle(std::string_view name);

// The printed puzzle, one entry per printer line, without line ends: title, grid,
// version line, word count and the words in four columns.
std::vector<std::string> PrintedLines();

// The puzzle text file of s, one entry per line, without line ends.
std::vector<std::string> TextFileLines(const ProgramState& s = state());

// The answer key of s, without line ends: a spacer line, the "ANSWER KEY" line, another
// spacer, then the grid rows in the puzzle's columns with every filler letter shown
// as "."; with a message, a spacer and "MESSAGE: " with it upper-cased.
std::vector<std::string> AnswerKeyLines(std::string_view message = {},
                                        const ProgramState& s = state());

// A print job's title: the list's name without the padding a listed name carries.
std::string JobTitle();

// The lines joined, each ended by CR LF.
std::string WithLineEnds(const std::vector<std::string>& lines);

}  // namespace model
