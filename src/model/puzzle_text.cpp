// The printout, the text file and the answer key of a finished puzzle.
#include "model/puzzle_text.h"

#include "console/numbers.h"
#include "console/version.h"
#include "model/state.h"
#include "terminal/text.h"

namespace model {
namespace {

const std::string kListIndent(14, ' ');

// The blanks before a grid row: two for each column left of the grid.
std::string GridIndent() { return std::string(2 * state().grid_left, ' '); }

// Appends one line per grid row, top to bottom.
void AddGridRows(std::vector<std::string>& lines) {
  const ProgramState& s = state();
  const std::string indent = GridIndent();
  for (int r = s.grid_top; r <= s.grid_bottom; ++r) lines.push_back(indent + s.row_text[r]);
}

// Appends the 14-space line and the word list: the words run down the first of four
// columns, then down the second, and so on.
void AddWordList(std::vector<std::string>& lines) {
  const ProgramState& s = state();
  const int rows = ListRows(s.selected_count, 4);
  lines.push_back(kListIndent);
  for (int i = 1; i <= rows; ++i) {
    std::string line = kListIndent;
    for (int column = 0; column < 4; ++column) {
      int index = column * rows + i;
      ColumnCell cell;
      cell = index <= s.selected_count ? std::string_view(s.puzzle_words[index]) : " ";
      line += cell.str();
    }
    lines.push_back(line);
  }
}

}  // namespace

ColumnCell& ColumnCell::operator=(std::string_view text) {
  text_.assign(text.substr(0, 14));
  text_.resize(14, ' ');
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
  AddGridRows(lines);
  lines.push_back("");
  lines.push_back(std::string(21, ' ') + "QUILLORAMA Rev " + std::string(console::kVersion));
  lines.push_back("");
  lines.push_back(std::string(28, ' ') + "WORDS TO FIND " + console::NumberText(s.selected_count));
  lines.push_back("");
  AddWordList(lines);
  return lines;
}

std::vector<std::string> TextFileLines() {
  const ProgramState& s = state();
  std::vector<std::string> lines = {std::string(27, ' ') + PuzzleTitle(s.file_name),
                                    std::string(2 * s.grid_left, ' ')};
  AddGridRows(lines);
  lines.push_back(GridIndent());
  lines.push_back(std::string(30, ' ') + "WORDS TO FIND " + console::NumberText(s.selected_count));
  AddWordList(lines);
  return lines;
}

std::vector<std::string> AnswerKeyLines(std::string_view message) {
  const ProgramState& s = state();
  const std::string indent(2 * s.grid_left, ' ');
  std::vector<std::string> lines = {indent, std::string(30, ' ') + "ANSWER KEY", indent};
  for (int r = 0; r < s.grid.height(); ++r) {
    std::string line = indent + std::string(15, ' ');
    for (int c = 0; c < s.grid.width(); ++c) {
      const bool letter = s.grid.InPuzzle(r, c) && !s.grid.IsFiller(r, c);
      line += letter ? static_cast<char>(s.grid.at(r, c)) : s.grid.InPuzzle(r, c) ? '.' : ' ';
      line += ' ';
    }
    lines.push_back(line);
  }
  if (!message.empty()) {
    lines.push_back(indent);
    lines.push_back(indent + std::string(15, ' ') + "MESSAGE: " + terminal::Upper(message));
  }
  return lines;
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
