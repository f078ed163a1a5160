// Word placement. A candidate is a start cell and a direction code; the bounds test
// comes first and costs a few comparisons, then the fit test: a walk of the word's
// cells for a random candidate, the row masks of board_scan for the systematic scan.
// The keyboard is polled without waiting every 64 candidates, so that ESC can break
// off even a long systematic scan.
#include "generate/placement.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/random.h"
#include "console/screen.h"
#include "generate/board_scan.h"
#include "generate/progress_panel.h"
#include "model/directions.h"
#include "model/sizes.h"
#include "model/state.h"

namespace generate {
namespace {

PlacementCounters counters;

// The grid of the pass under way as masks, kept in step with every word written.
CellBoards boards;

// The keyboard is polled at a word's first candidate and then once every this many.
constexpr int kPollEvery = 64;

// A candidate: start row and column offsets and a direction code.
struct Candidate {
  int r = 0;
  int c = 0;
  int d = 0;
};

// How a word's search ended: placed at a candidate, broken off by ESC, or (for the
// random phase) out of budget, (for the scan) out of candidates.
enum class Search { kPlaced, kBreak, kGoOn };

// Whether the word of hidden_words entry w fits from screen cell (row, col) along d:
// every cell on its line is empty or already holds the same letter; with empty_only,
// every cell is empty. Four cells are looked at between the tests for a clash, so
// where the line clashes costs few mispredicted branches.
bool Fits(const model::ProgramState& s, int w, int len, int row, int col, const Direction& d,
          bool empty_only) {
  const std::array<int, 14>& letters = s.hidden_letters[w];
  bool clash = false;
  for (int k = 1; k <= len && !clash;) {
    for (int stop = std::min(k + 4, len + 1); k < stop; ++k) {
      int cell = s.grid[row][col];
      clash |= (cell != model::kEmptyCell) & (empty_only | (cell != letters[k]));
      row += d.row_step;
      col += d.col_step;
    }
  }
  return !clash;
}

// Counts offered candidates towards the next key poll and, when one is due, takes one
// pending key: true when it is ESC. Other keys are read and thrown away.
bool EscAtPoll(int& since_poll, int offered) {
  since_poll += offered;
  if (since_poll < kPollEvery) return false;
  since_poll = 0;
  console::KeyCode key = console::PollKeyNow();
  return key.size() == 1 && key[0] == terminal::kEsc;
}

// Random candidates while the attempt count stays within the budget: the one that
// exceeds it is still tried. The code is drawn from the rules' direction set.
Search RandomPhase(const model::ProgramState& s, int w, int len, int& since_poll, Candidate& at) {
  const int n = s.grid_side;
  std::array<StartRange, 9> ranges;
  for (int d = 1; d <= 8; ++d) ranges[d] = StartRangeOf(d, len, n);
  std::array<int, 8> codes{};
  const int code_count = model::DirectionCodes(s.rules.directions, codes);
  const bool empty_only = s.rules.no_crossings != 0;
  for (int attempts = 0;;) {
    at.d = codes[static_cast<int>(console::Random() * code_count)];
    at.r = static_cast<int>(console::Random() * n);
    at.c = static_cast<int>(console::Random() * n);
    if (!Within(ranges[at.d], at.r, at.c)) continue;
    ++counters.candidates;
    ++attempts;
    bool fits =
        Fits(s, w, len, s.grid_top + at.r, s.grid_left + at.c, kDirections[at.d], empty_only);
    if (EscAtPoll(since_poll, 1)) return Search::kBreak;
    if (fits) return Search::kPlaced;
    if (attempts > s.attempt_budget) return Search::kGoOn;
  }
}

// The systematic scan, a start row at a time from the top: the first candidate that
// fits in scan order, among the codes of the rules' direction set.
Search ScanPhase(const model::ProgramState& s, int w, int len, int& since_poll, Candidate& at) {
  const ScanBounds bounds = MakeScanBounds(len, s.grid_side, s.rules);
  for (int r = 0; r < s.grid_side; ++r) {
    RowScan row = ScanRow(boards, bounds, &s.hidden_letters[w][1], len, r);
    counters.candidates += row.offered;
    if (EscAtPoll(since_poll, row.offered)) return Search::kBreak;
    if (row.code != 0) {
      at = {r, row.column, row.code};
      return Search::kPlaced;
    }
  }
  return Search::kGoOn;
}

// Writes hidden_words entry w into the grid and the boards from candidate at.
void WriteWord(model::ProgramState& s, int w, int len, const Candidate& at, bool show) {
  const Direction& d = kDirections[at.d];
  int r = at.r;
  int c = at.c;
  for (int k = 1; k <= len; ++k) {
    s.grid[s.grid_top + r][s.grid_left + c] = s.hidden_letters[w][k];
    PutLetter(boards, r, c, s.hidden_letters[w][k]);
    if (show) DrawPlacedCell(s.grid_top + r, s.grid_left + c);
    r += d.row_step;
    c += d.col_step;
  }
}

// Whether some code of the direction set has a start cell for a word of length len
// in a grid of side n.
bool HasStart(int directions, int len, int n) {
  for (int d = 1; d <= 8; ++d) {
    StartRange range = StartRangeOf(d, len, n);
    if ((directions & model::DirectionBit(d)) && range.low_row <= range.high_row &&
        range.low_col <= range.high_col) {
      return true;
    }
  }
  return false;
}

// Searches a place for hidden_words entry w: random candidates while the attempt count
// stays within the budget, then the systematic scan over every start cell and code.
// A word that no code of the set keeps inside the grid would never reach a key poll:
// it fails the pass after a poll of its own, so ESC still ends the run.
PassResult PlaceWord(int w, bool show) {
  model::ProgramState& s = model::state();
  if (show) {
    ShowWordLine(w);
    console::SecondTrapOn();
  }
  const int len = static_cast<int>(s.hidden_words[w].size());
  int since_poll = kPollEvery - 1;
  Candidate at;
  Search search = Search::kGoOn;
  if (!HasStart(s.rules.directions, len, s.grid_side)) {
    if (EscAtPoll(since_poll, 1)) search = Search::kBreak;
  } else {
    search = RandomPhase(s, w, len, since_poll, at);
    if (search == Search::kGoOn) search = ScanPhase(s, w, len, since_poll, at);
  }

  if (show) console::SecondTrapHold();
  if (search == Search::kBreak) return PassResult::kBreak;
  if (search == Search::kGoOn) return PassResult::kFailed;
  if (show) console::SetForeground(console::kGreen);
  WriteWord(s, w, len, at, show);
  s.word_place[w] = {s.grid_top + at.r, s.grid_left + at.c, at.d};
  return PassResult::kPlaced;
}

}  // namespace

void PreparePlacement() {
  model::ProgramState& s = model::state();
  model::PlaceGrid();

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
  model::ProgramState& s = model::state();
  for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
    for (int k = s.grid_left; k <= s.grid_right; ++k) s.grid[y][k] = model::kEmptyCell;
  }
  if (show) DrawEmptyGrid();
}

int EmptyCellCount() {
  const model::ProgramState& s = model::state();
  int empty = 0;
  for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
    for (int k = s.grid_left; k <= s.grid_right; ++k) empty += s.grid[y][k] == model::kEmptyCell;
  }
  return empty;
}

PassResult PlaceAllWords(bool show) {
  model::ProgramState& s = model::state();
  LoadBoards(boards, s);
  for (int w = 1; w <= s.selected_count; ++w) {
    PassResult result = PlaceWord(w, show);
    if (result != PassResult::kPlaced) return result;
  }
  return PassResult::kPlaced;
}

PassResult PlaceWithPasses(bool show) {
  model::ProgramState& s = model::state();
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
