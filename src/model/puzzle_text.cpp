// The printout, the text file and the answer key of a finished puzzle.
#include "model/puzzle_text.h"

#include <algorithm>

#include "console/numbers.h"
#include "console/version.h"
#include "model/letter_table.h"
#include "model/state.h"
#include "model/unicode_text.h"
#include "terminal/text.h"

namespace model {
namespace {

const std::string kListIndent(14, ' ');

// The blanks before a grid row: two for each column left of the grid.
std::string GridIndent(const ProgramState& s) { return std::string(2 * s.grid_left, ' '); }

// Appends one line per grid row of s, top to bottom.
void AddGridRows(const ProgramState& s, std::vector<std::string>& lines) {
  const std::string indent = GridIndent(s);
  for (int r = s.grid_top; r <= s.grid_bottom; ++r) lines.push_back(indent + s.row_text[r]);
}

// Appends the 14-space line and the word list of s: the words run down the first of
// four columns, then down the second, and so on.
void AddWordList(const ProgramState& s, std::vector<std::string>& lines) {
  const int rows = ListRows(s.selected_count, 4);
  lines.push_back(kListIndent);
  for (int i = 1; i <= rows; ++i) {
    std::string line = kListIndent;
    for (int column = 0; column < 4; ++column) {
      int index = column * rows + i;
      ColumnCell cell;
      cell = index <= s.selected_count ? ShownWord(s.puzzle_words[index], s.letter_case) : " ";
      line += cell.str();
    }
    lines.push_back(line);
  }
}

}  // namespace

// Text beyond ASCII is cut and padded by its letters, each one column wide.
ColumnCell& ColumnCell::operator=(std::string_view text) {
  if (IsAscii(text)) {
    text_.assign(text.substr(0, 14));
    text_.resize(14, ' ');
    return *this;
  }
  if (const int count = LetterCount(text); count > 0 && count <= 14) {
    text_.assign(text);
    text_.append(14 - count, ' ');
    return *this;
  }
  std::vector<std::string> letters = Graphemes(text);
  letters.resize(std::min<size_t>(letters.size(), 14));
  text_.clear();
  for (const std::string& letter : letters) text_ += letter;
  text_.append(14 - letters.size(), ' ');
  return *this;
}

int ListRows(int count, int columns) {
  float quotient = static_cast<float>(count) / static_cast<float>(columns);
  int rows = console::RoundEven(quotient);
  if (static_cast<float>(rows) < quotient) ++rows;
  return rows;
}

std::string PuzzleTitle(std::string_view name) { return "QUILLORAMA PUZZLE " + std::string(name); }

std::vector<std::string> PrintedLines() {
  const ProgramState& s = state();
  std::vector<std::string> lines = {"", std::string(25, ' ') + "QUILLORAMA PUZZLE : " + s.file_name,
                                    "", ""};
  AddGridRows(s, lines);
  lines.push_back("");
  lines.push_back(std::string(21, ' ') + "QUILLORAMA Rev " + std::string(console::kVersion));
  lines.push_back("");
  lines.push_back(std::string(28, ' ') + "WORDS TO FIND " + console::NumberText(s.selected_count));
  lines.push_back("");
  AddWordList(s, lines);
  return lines;
}

std::vector<std::string> TextFileLines(const ProgramState& s) {
  std::vector<std::string> lines = {std::string(27, ' ') + PuzzleTitle(s.file_name),
                                    std::string(2 * s.grid_left, ' ')};
  AddGridRows(s, lines);
  lines.push_back(GridIndent(s));
  lines.push_back(std::string(30, ' ') + "WORDS TO FIND " + console::NumberText(s.selected_count));
  AddWordList(s, lines);
  return lines;
}

std::vector<std::string> AnswerKeyLines(std::string_view message, const ProgramState& s) {
  const std::string indent(2 * s.grid_left, ' ');
  std::vector<std::string> lines = {indent, std::string(30, ' ') + "ANSWER KEY", indent};
  for (int r = 0; r < s.grid.height(); ++r) {
    std::string line = indent + std::string(15, ' ');
    for (int c = 0; c < s.grid.width(); ++c) {
      line += !s.grid.InPuzzle(r, c)  ? " "
              : s.grid.IsFiller(r, c) ? "."
                                      : ShownLetter(s.grid.at(r, c), s.letter_case);
      line += ' ';
    }
    lines.push_back(line);
  }
  if (!message.empty()) {
    lines.push_back(indent);
    const LetterCase& shown = s.letter_case;
    const std::string text = IsAscii(message) && !shown.lower ? terminal::Upper(message)
                             : shown.lower                    ? Lower(message, shown.rules)
                                                              : Upper(message, shown.rules);
    lines.push_back(indent + std::string(15, ' ') + "MESSAGE: " + text);
  }
  return lines;
}

devices::DocumentFormat TextFormat() {
  return state().profile ? devices::DocumentFormat::kUtf8Text : devices::DocumentFormat::kText;
}

std::string JobTitle() {
  std::string_view name = terminal::TrimRight(state().file_name);
  return name.empty() ? "QUILLORAMA PUZZLE" : std::string(name);
}

std::string WithLineEnds(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace model
