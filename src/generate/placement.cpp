// Word placement. A candidate is a start cell and a direction code; the bounds test
// comes first and costs a few comparisons, then the fit test walks the word's cells,
// then the keyboard is polled once without waiting so that ESC can break off even a
// long systematic scan.
#include "generate/placement.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/random.h"
#include "console/screen.h"
#include "frame/state.h"
#include "generate/progress_panel.h"

namespace generate {
namespace {

PlacementCounters counters;

// Whether the word of hidden_words entry w fits from screen cell (row, col) along d:
// every cell on its line is empty or already holds the same letter.
bool Fits(const frame::ProgramState& s, int w, int len, int row, int col, const Direction& d) {
  const std::array<int, 14>& letters = s.hidden_letters[w];
  for (int k = 1; k <= len; ++k) {
    int cell = s.grid[row][col];
    if (cell != frame::kEmptyCell && cell != letters[k]) return false;
    row += d.row_step;
    col += d.col_step;
  }
  return true;
}

// Writes hidden_words entry w into the grid from (row, col) along d.
void WriteWord(frame::ProgramState& s, int w, int len, int row, int col, const Direction& d,
               bool show) {
  for (int k = 1; k <= len; ++k) {
    s.grid[row][col] = s.hidden_letters[w][k];
    if (show) DrawPlacedCell(row, col);
    row += d.row_step;
    col += d.col_step;
  }
}

// Searches a place for hidden_words entry w: random candidates while the attempt count
// stays within the budget, then the systematic scan over every start cell and code.
PassResult PlaceWord(int w, bool show) {
  frame::ProgramState& s = frame::state();
  if (show) {
    ShowWordLine(w);
    console::SecondTrapOn();
  }
  const int len = static_cast<int>(s.hidden_words[w].size());
  const int n = s.grid_side;
  int attempts = 0;
  bool systematic = false;
  ScanCounters scan;

  PassResult result;
  int d = 0;
  int r = 0;
  int c = 0;
  for (;;) {
    if (!systematic) {
      d = static_cast<int>(console::Random() * 8) + 1;
      r = static_cast<int>(console::Random() * n);
      c = static_cast<int>(console::Random() * n);
    } else if (!NextScanCandidate(scan, len, n, d, r, c)) {
      result = PassResult::kFailed;
      break;
    }
    if (!InBounds(d, r, c, len, n)) continue;
    ++counters.candidates;
    if (++attempts > s.attempt_budget) systematic = true;
    bool fits = Fits(s, w, len, s.grid_top + r, s.grid_left + c, kDirections[d]);
    console::KeyCode key = console::PollKeyNow();
    if (key.size() == 1 && key[0] == console::kEsc) {
      result = PassResult::kBreak;
      break;
    }
    if (fits) {
      result = PassResult::kPlaced;
      break;
    }
  }

  if (show) console::SecondTrapHold();
  if (result == PassResult::kPlaced) {
    if (show) console::SetForeground(console::kGreen);
    WriteWord(s, w, len, s.grid_top + r, s.grid_left + c, kDirections[d], show);
    s.word_place[w] = {s.grid_top + r, s.grid_left + c, d};
  }
  return result;
}

}  // namespace

void PreparePlacement() {
  frame::ProgramState& s = frame::state();
  s.grid_side = s.grid_span + 1;
  int t = console::RoundEven((20 - s.grid_span) / 2.0f + 1);
  s.grid_left = t;
  s.grid_top = t <= 1 ? 2 : t;
  s.grid_bottom = s.grid_top + s.grid_span;
  s.grid_right = s.grid_left + s.grid_span;

  s.attempt_budget = (s.grid_span + 2) * s.grid_span - s.selected_letters;
  if (s.attempt_budget <= 0) s.attempt_budget = 3;

  s.max_word_len = 0;
  for (int i = 1; i <= s.selected_count; ++i) {
    s.max_word_len = std::max(s.max_word_len, static_cast<int>(s.puzzle_words[i].size()));
  }
  // Longest words first; words of one length keep their puzzle_words order.
  int taken = 0;
  for (int len = s.max_word_len; len >= 1 && taken < s.selected_count; --len) {
    for (int i = 1; i <= s.selected_count && taken < s.selected_count; ++i) {
      if (static_cast<int>(s.puzzle_words[i].size()) == len)
        s.hidden_words[++taken] = s.puzzle_words[i];
    }
  }
  for (int w = 1; w <= taken; ++w) {
    const std::string& word = s.hidden_words[w];
    for (size_t k = 1; k <= word.size(); ++k) {
      s.hidden_letters[w][k] = static_cast<unsigned char>(word[k - 1]);
    }
  }
  counters = {};
}

void EmptyGrid(bool show) {
  frame::ProgramState& s = frame::state();
  for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
    for (int k = s.grid_left; k <= s.grid_right; ++k) s.grid[y][k] = frame::kEmptyCell;
  }
  if (show) DrawEmptyGrid();
}

PassResult PlaceAllWords(bool show) {
  frame::ProgramState& s = frame::state();
  for (int w = 1; w <= s.selected_count; ++w) {
    PassResult result = PlaceWord(w, show);
    if (result != PassResult::kPlaced) return result;
  }
  return PassResult::kPlaced;
}

PassResult PlaceWithPasses(bool show) {
  frame::ProgramState& s = frame::state();
  for (;;) {
    ++counters.passes;
    if (show) {
      console::SetColours(console::kWhite, console::kBlack);
      console::SecondTrapHold();
    }
    EmptyGrid(show);
    PassResult result = PlaceAllWords(show);
    if (result != PassResult::kFailed) return result;
    if (s.attempt_budget > 1) --s.attempt_budget;
  }
}

const PlacementCounters& Counters() { return counters; }

}  // namespace generate
