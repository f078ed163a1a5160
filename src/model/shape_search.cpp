// The search for a grid with holes. A word's places are masks of start columns per
// start row and code, as the systematic scan makes them but keeping every fit: the
// starts within the random candidates' bounds whose line lies wholly on puzzle cells,
// ANDed for each letter with the open cells of the row it lies on, shifted back to
// the start column.
#include "model/shape_search.h"

#include <algorithm>
#include <bit>

#include "model/directions.h"
#include "model/placement.h"

namespace model {
namespace {

// Dead ends a descent may meet before the search starts again.
constexpr int kDeadEndsPerRestart = 32;

}  // namespace

ShapeSearch::ShapeSearch(Grid& grid, const HiddenWords& words, const PuzzleRules& rules,
                         console::RandomSource& random, PlacementObserver& observer,
                         PlacementCounters& counters)
    : grid_(grid),
      words_(words),
      rules_(rules),
      random_(random),
      observer_(observer),
      counters_(counters),
      levels_(static_cast<std::size_t>(words.count)),
      found_(static_cast<std::size_t>(words.count * (words.count + 1))) {
  std::array<bool, kLongestWord + 1> made{};
  WholeLines lines;
  for (int w = 1; w <= words_.count; ++w) {
    const int len = words_.lengths[w];
    if (made[len]) continue;
    made[len] = true;
    FindWholeLines(grid_, len, lines);
    for (int d = 1; d <= 8; ++d) {
      if (!(rules_.directions & DirectionBit(d))) continue;
      const StartRange range = StartRangeOf(d, len, grid_.width(), grid_.height());
      const std::uint32_t columns = ColumnRange(range.low_col, range.high_col);
      for (int r = std::max(range.low_row, 0); r <= std::min(range.high_row, grid_.height() - 1);
           ++r) {
        allowed_[len][r][d] = columns & lines[r][d];
        for (std::uint32_t bits = allowed_[len][r][d]; bits != 0; bits &= bits - 1) {
          const Direction& step = kDirections[d];
          for (int k = 0, row = r, c = std::countr_zero(bits); k < len;
               ++k, row += step.row_step, c += step.col_step) {
            ++degree_[len][row][c];
          }
        }
      }
    }
  }
}

// An emptied grid holding only the kept words: a new pass for the counters.
void ShapeSearch::Restart() {
  grid_.Clear();
  LoadBoards(boards_, grid_);
  placed_ = {};
  Level kept;
  for (int w = 1; w <= kept_; ++w) {
    kept.word = w;
    kept.r = grid_.place(w).row;
    kept.c = grid_.place(w).col;
    kept.d = grid_.place(w).direction;
    Write(kept);
    placed_[w] = true;
  }
  depth_ = 0;
  dead_ends_ = 0;
  ++counters_.passes;
}

// Every place of word w among allowed that fits the grid as it stands; returns how
// many. Letter k of a start at column c lies on column c + k x the code's column
// step: the open cells of its row shifted by k towards the start line bit c up.
int ShapeSearch::PlacesOf(int w, const Places& allowed, Places& places) {
  const int len = words_.lengths[w];
  WordOpen open;
  OpenForWord(boards_, &words_.letters[w][1], len, rules_.no_crossings != 0, open);
  int count = 0;
  for (int r = 0; r < grid_.height(); ++r) {
    std::array<std::uint32_t, 9> m = allowed[r];
    std::uint32_t any = m[1] | m[2] | m[3] | m[4] | m[5] | m[6] | m[7] | m[8];
    for (int k = 0; k < len && any != 0; ++k) {
      const std::uint32_t* holding = open.holding[k];
      const std::uint32_t above = open.empty[r - k] | holding[r - k];
      const std::uint32_t level = open.empty[r] | holding[r];
      const std::uint32_t below = open.empty[r + k] | holding[r + k];
      m[1] &= above << k;
      m[2] &= level << k;
      m[3] &= below << k;
      m[4] &= above;
      m[5] &= below;
      m[6] &= above >> k;
      m[7] &= level >> k;
      m[8] &= below >> k;
      any = m[1] | m[2] | m[3] | m[4] | m[5] | m[6] | m[7] | m[8];
    }
    places[r] = m;
    for (int d = 1; any != 0 && d <= 8; ++d) count += CountBits(m[d]);
  }
  return count;
}

// The next word: of those left, the one with the fewest places (the first in
// placement order among equals), at its first place. False when some word left has
// no place.
bool ShapeSearch::Descend() {
  Level& level = levels_[depth_];
  level.left = -1;
  for (int w = 1; w <= words_.count; ++w) {
    if (placed_[w]) continue;
    // A place that fits now fitted before this word's letters: the places found a
    // word higher up are all that can fit.
    const Places& before = depth_ == 0 ? allowed_[words_.lengths[w]] : FoundAt(depth_ - 1, w);
    Places& places = FoundAt(depth_, w);
    const int count = PlacesOf(w, before, places);
    if (count == 0) return false;
    if (level.left < 0 || count < level.left) {
      level.word = w;
      level.left = count;
    }
  }
  level.untried = FoundAt(depth_, level.word);
  placed_[level.word] = true;
  ++depth_;
  return TryNext(level);
}

// Writes the place of the level's word not tried yet that takes the cells fewest
// other places need: the least sum, over the empty cells it would write, of the
// places of its length through each; a random one among equals. False when every
// place was tried.
bool ShapeSearch::TryNext(Level& level) {
  if (level.left == 0) return false;
  const int len = words_.lengths[level.word];
  const Degrees& degree = degree_[len];
  int best = -1;
  int ties = 0;
  for (int r = 0; r < grid_.height(); ++r) {
    for (int d = 1; d <= 8; ++d) {
      const Direction& step = kDirections[d];
      for (std::uint32_t bits = level.untried[r][d]; bits != 0; bits &= bits - 1) {
        const int start = std::countr_zero(bits);
        int score = 0;
        for (int k = 0, row = r, c = start; k < len;
             ++k, row += step.row_step, c += step.col_step) {
          if (grid_.at(row, c) == kEmptyLetter) score += degree[row][c];
        }
        if (best >= 0 && score > best) continue;
        if (best < 0 || score < best) {
          best = score;
          ties = 0;
        }
        // Each of the equals so far is kept with the same chance.
        ++ties;
        if (ties == 1 || random_.Next() * static_cast<float>(ties) < 1) {
          level.r = r;
          level.c = start;
          level.d = d;
        }
      }
    }
  }
  level.untried[level.r][level.d] &= ~(std::uint32_t{1} << level.c);
  --level.left;
  ++counters_.candidates;
  Write(level);
  return true;
}

// Writes the level's word at its place, noting the cells that were empty.
void ShapeSearch::Write(Level& level) {
  const Direction& step = kDirections[level.d];
  const int len = words_.lengths[level.word];
  level.written = {};
  for (int k = 0, r = level.r, c = level.c; k < len; ++k, r += step.row_step, c += step.col_step) {
    if (grid_.at(r, c) != kEmptyLetter) continue;
    const int letter = words_.letters[level.word][k + 1];
    grid_.at(r, c) = static_cast<Letter>(letter);
    PutLetter(boards_, r, c, letter);
    level.written[r] |= std::uint32_t{1} << c;
  }
}

// Empties the cells the level's word wrote.
void ShapeSearch::Undo(const Level& level) {
  for (int r = 0; r < grid_.height(); ++r) {
    for (std::uint32_t bits = level.written[r]; bits != 0; bits &= bits - 1) {
      const int c = std::countr_zero(bits);
      const std::uint32_t bit = std::uint32_t{1} << c;
      boards_.letter[BoardOf(grid_.at(r, c))][CellBoards::kPad + r] &= ~bit;
      boards_.empty[CellBoards::kPad + r] |= bit;
      grid_.at(r, c) = kEmptyLetter;
    }
  }
}

// The placement found, word by word in placement order, with every cell of each.
void ShapeSearch::Report() {
  for (int i = 0; i < depth_; ++i) {
    grid_.place(levels_[i].word) = {levels_[i].r, levels_[i].c, levels_[i].d};
  }
  for (int w = 1; w <= words_.count; ++w) {
    const WordPlace place = grid_.place(w);
    if (w > 1) observer_.WordBegun(w);
    const Direction& step = kDirections[place.direction];
    for (int k = 0, r = place.row, c = place.col; k < words_.lengths[w];
         ++k, r += step.row_step, c += step.col_step) {
      observer_.CellPlaced(r, c);
    }
    observer_.WordEnded(true);
  }
}

PassResult ShapeSearch::Run(int kept, int restarts) {
  kept_ = kept;
  observer_.PassBegun();
  if (words_.count > 0) observer_.WordBegun(1);
  Restart();
  for (int started = 1;;) {
    if (observer_.BreakRequested()) {
      observer_.WordEnded(false);
      return PassResult::kBreak;
    }
    if (kept_ + depth_ == words_.count) {
      Report();
      return PassResult::kPlaced;
    }
    if (Descend()) continue;
    // A dead end: back up to the last word with a place left, or start again.
    if (++dead_ends_ > kDeadEndsPerRestart || depth_ == 0) {
      if (started == restarts) {
        observer_.WordEnded(false);
        return PassResult::kFailed;
      }
      ++started;
      Restart();
      continue;
    }
    for (; depth_ > 0; --depth_) {
      Level& level = levels_[depth_ - 1];
      Undo(level);
      if (TryNext(level)) break;
      placed_[level.word] = false;
    }
  }
}

}  // namespace model
