// The generation tests' shared set-up.
#include "generate_fixture.h"

#include "generate/placement.h"

namespace generate_test {

void SetWords(std::initializer_list<const char*> words, int side) {
  model::ProgramState& s = model::state();
  s.selected_count = 0;
  s.selected_letters = 0;
  for (const char* w : words) {
    s.puzzle_words[++s.selected_count] = w;
    s.selected_letters += static_cast<int>(std::string(w).size());
  }
  s.grid_span = side - 1;
}

std::vector<Placement> FindWord(const std::string& word) {
  const model::ProgramState& s = model::state();
  const int n = s.grid_side;
  const int len = static_cast<int>(word.size());
  std::vector<Placement> found;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (int d = 1; d <= 8; ++d) {
        const generate::Direction& step = generate::kDirections[d];
        int er = r + step.row_step * (len - 1);
        int ec = c + step.col_step * (len - 1);
        if (er < 0 || er >= n || ec < 0 || ec >= n) continue;
        bool reads = true;
        for (int k = 0; k < len && reads; ++k) {
          int cell =
              s.grid[s.grid_top + r + k * step.row_step][s.grid_left + c + k * step.col_step];
          reads = cell == static_cast<unsigned char>(word[k]);
        }
        if (reads) found.push_back({r, c, d});
      }
    }
  }
  return found;
}

std::vector<std::string> GridRows() {
  const model::ProgramState& s = model::state();
  std::vector<std::string> rows;
  for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
    std::string row;
    for (int k = s.grid_left; k <= s.grid_right; ++k) row += static_cast<char>(s.grid[y][k]);
    rows.push_back(row);
  }
  return rows;
}

void SetGridRows(const std::vector<std::string>& rows) {
  model::ProgramState& s = model::state();
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      s.grid[s.grid_top + r][s.grid_left + c] = static_cast<unsigned char>(rows[r][c]);
    }
  }
}

}  // namespace generate_test
