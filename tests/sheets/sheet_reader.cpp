// The page readers: grid rows out of text items, the word bank, the footer, and
// the text layout's grids.
#include "sheets/sheet_reader.h"

#include <cmath>
#include <regex>
#include <sstream>

#include "model/word_file.h"

namespace sheet_test {

// The grid letters of a page, row by row from the top: the rows of capitals that
// hold a letter on its own. pdftotext joins close wide letters (WM) into one item,
// which is split again here, its letters spread evenly over its box.
std::vector<std::vector<Word>> GridCells(const std::vector<Word>& words) {
  std::vector<Word> sorted = words;
  std::sort(sorted.begin(), sorted.end(), [](const Word& a, const Word& b) {
    return std::abs(a.y0 - b.y0) > 0.5 ? a.y0 < b.y0 : a.x0 < b.x0;
  });
  std::vector<std::vector<Word>> lines;
  for (const Word& w : sorted) {
    if (lines.empty() || std::abs(lines.back()[0].y0 - w.y0) > 0.5) lines.emplace_back();
    lines.back().push_back(w);
  }
  auto capitals = [](const Word& w) {
    return std::all_of(w.text.begin(), w.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  };
  std::vector<std::vector<Word>> rows;
  for (const std::vector<Word>& line : lines) {
    bool grid =
        std::all_of(line.begin(), line.end(), capitals) &&
        std::any_of(line.begin(), line.end(), [](const Word& w) { return w.text.size() == 1; });
    if (!grid) continue;
    rows.emplace_back();
    for (const Word& w : line) {
      double pitch = (w.x1 - w.x0) / static_cast<double>(w.text.size());
      for (size_t k = 0; k < w.text.size(); ++k) {
        rows.back().push_back(
            {w.x0 + k * pitch, w.y0, w.x0 + (k + 1) * pitch, w.y1, std::string(1, w.text[k])});
      }
    }
  }
  return rows;
}

std::vector<std::string> GridText(const std::vector<std::vector<Word>>& rows) {
  std::vector<std::string> text;
  for (const auto& row : rows) {
    std::string line;
    for (const Word& w : row) line += w.text;
    text.push_back(line);
  }
  return text;
}

// The grids of the text layout, each puzzle's rows as letters (filler shown as "."
// in the rows of an answer key), in the order they come.
std::vector<std::vector<std::string>> TextGrids(const std::string& text) {
  std::vector<std::vector<std::string>> grids;
  std::istringstream lines(text);
  bool in_grid = false;
  std::regex row("^ +([A-Z.] )+\r$");
  for (std::string line; std::getline(lines, line);) {
    if (!std::regex_match(line, row)) {
      in_grid = false;
      continue;
    }
    if (!in_grid) grids.emplace_back();
    in_grid = true;
    line.erase(
        std::remove_if(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\r'; }),
        line.end());
    grids.back().push_back(line);
  }
  return grids;
}

// The words of a word file, in the order of a page's word bank.
std::vector<std::string> SortedWords(const std::string& list_file) {
  std::vector<std::string> words = model::ReadWords(testing_support::FileBytes(list_file));
  std::sort(words.begin(), words.end());
  return words;
}

// The word bank of a page: its items below the grid that are longer than a letter,
// column by column, each down from the top.
std::vector<std::string> Bank(const std::vector<Word>& words, double grid_bottom,
                              double footer_top) {
  std::vector<Word> bank;
  for (const Word& w : words) {
    if (w.y0 > grid_bottom && w.y1 < footer_top && w.text.size() > 1) bank.push_back(w);
  }
  std::sort(bank.begin(), bank.end(), [](const Word& a, const Word& b) {
    return std::abs(a.x0 - b.x0) > 0.5 ? a.x0 < b.x0 : a.y0 < b.y0;
  });
  std::vector<std::string> text;
  for (const Word& w : bank) text.push_back(w.text);
  return text;
}

// The top of the footer: the lowest line that holds "seed".
double FooterTop(const std::vector<Word>& words) {
  double top = 0;
  for (const Word& w : words) {
    if (w.text == "seed") top = std::max(top, w.y0);
  }
  return top;
}

}  // namespace sheet_test
