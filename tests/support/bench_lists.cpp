#include "support/bench_lists.h"

#include <algorithm>
#include <fstream>

#include "model/selection.h"
#include "model/state.h"
#include "model/word_file.h"
#include "widgets/widgets.h"

namespace testing_support {

std::vector<std::string> ReadList(const std::string& path) {
  std::vector<std::string> words;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    // Stripping the carriage return makes CRLF and LF files read alike, and a line of blanks
    // becomes empty and is dropped.
    std::erase_if(line, [](char c) { return c == '\r' || c == ' ' || c == '\t'; });
    if (!line.empty()) words.push_back(line);
  }
  return words;
}

void LoadWorkload(const Workload& w) {
  model::SetStartValues();
  model::ProgramState& s = model::state();
  s.selected_count = static_cast<int>(w.words.size());
  s.selected_letters = 0;
  for (int i = 1; i <= s.selected_count; ++i) {
    s.puzzle_words[i] = w.words[i - 1];
    s.selected_letters += static_cast<int>(w.words[i - 1].size());
  }
  model::SortWords(s.puzzle_words, s.selected_count);
  s.grid_span = w.side - 1;
  s.rules.directions = w.directions;
  s.rules.balanced = w.balanced;
}

void WriteListFile(const std::string& path, const std::vector<std::string>& words) {
  model::TextList list;
  for (size_t i = 0; i < words.size(); ++i) list[i + 1] = words[i];
  std::ofstream(path, std::ios::binary)
      << model::WordFileBytes(list, static_cast<int>(words.size()));
}

}  // namespace testing_support
