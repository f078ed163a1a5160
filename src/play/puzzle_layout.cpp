// The printout and the text file of a finished puzzle.
#include "play/puzzle_layout.h"

#include "console/numbers.h"
#include "console/version.h"
#include "model/state.h"
#include "play/state.h"
#include "widgets/widgets.h"

namespace play {
namespace {

const std::string kListIndent(14, ' ');

// Works out grid_indent and appends one line per grid row, top to bottom.
void AddGridRows(std::vector<std::string>& lines) {
  model::ProgramState& s = model::state();
  PlayState& p = state();
  p.grid_indent = std::string(2 * s.grid_left, ' ');
  for (int r = s.grid_top; r <= s.grid_bottom; ++r) lines.push_back(p.grid_indent + s.row_text[r]);
}

// Works out list_rows and appends the 14-space line and the word list: the words run
// down the first of four columns, then down the second, and so on.
void AddWordList(std::vector<std::string>& lines) {
  model::ProgramState& s = model::state();
  PlayState& p = state();
  p.list_rows = ListRows(s.selected_count, 4);
  lines.push_back(kListIndent);
  for (int i = 1; i <= p.list_rows; ++i) {
    std::string line = kListIndent;
    for (int column = 0; column < 4; ++column) {
      int index = column * p.list_rows + i;
      widgets::ColumnCell cell;
      cell = index <= s.selected_count ? std::string_view(s.puzzle_words[index]) : " ";
      line += cell.str();
    }
    lines.push_back(line);
  }
}

}  // namespace

int ListRows(int count, int columns) {
  float quotient = static_cast<float>(count) / static_cast<float>(columns);
  int rows = console::RoundEven(quotient);
  if (static_cast<float>(rows) < quotient) ++rows;
  return rows;
}

std::string PuzzleTitle() { return "QUILLORAMA PUZZLE " + model::state().file_name; }

std::vector<std::string> PrintedLines() {
  const model::ProgramState& s = model::state();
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
  const model::ProgramState& s = model::state();
  const PlayState& p = state();
  std::vector<std::string> lines = {std::string(27, ' ') + PuzzleTitle(),
                                    std::string(2 * s.grid_left, ' ')};
  AddGridRows(lines);
  lines.push_back(p.grid_indent);
  lines.push_back(std::string(30, ' ') + "WORDS TO FIND " + console::NumberText(s.selected_count));
  AddWordList(lines);
  return lines;
}

std::string WithLineEnds(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace play
