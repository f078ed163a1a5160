// The direction and edge tallies, and the search for every reading of a word.
#include "model/fair_placement.h"

#include <algorithm>

namespace model {
namespace {

// Counts the edges cell lies on into edges.
void CountEdges(const Cell& cell, int width, int height, std::array<int, kEdgeCount>& edges) {
  edges[static_cast<int>(Edge::kTop)] += cell.row == 0;
  edges[static_cast<int>(Edge::kRight)] += cell.col == width - 1;
  edges[static_cast<int>(Edge::kBottom)] += cell.row == height - 1;
  edges[static_cast<int>(Edge::kLeft)] += cell.col == 0;
}

// Whether word reads from (row, col) along code d inside the grid.
bool ReadsAt(std::span<const std::string> rows, std::string_view word, const WordSpan& span) {
  const int height = static_cast<int>(rows.size());
  for (int k = 0; k < span.length; ++k) {
    const Cell cell = CellOf(span, k);
    if (cell.row < 0 || cell.row >= height || cell.col < 0 ||
        cell.col >= static_cast<int>(rows[cell.row].size()) ||
        rows[cell.row][cell.col] != word[k]) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool SameCells(const WordSpan& a, const WordSpan& b) {
  const Cell a_first = CellOf(a, 0), a_last = LastCell(a);
  const Cell b_first = CellOf(b, 0), b_last = LastCell(b);
  return (a_first == b_first && a_last == b_last) || (a_first == b_last && a_last == b_first);
}

double PlacementTally::Share(int d) const {
  return words == 0 ? 0.0 : static_cast<double>(by_direction[d]) / words;
}

void AddPuzzle(std::span<const WordSpan> words, int width, int height, PlacementTally& tally) {
  for (const WordSpan& word : words) {
    ++tally.words;
    ++tally.by_direction[word.direction];
    CountEdges(CellOf(word, 0), width, height, tally.starts);
    CountEdges(LastCell(word), width, height, tally.ends);
  }
}

std::vector<WordSpan> Readings(std::span<const std::string> rows, std::string_view word) {
  std::vector<WordSpan> found;
  if (word.empty()) return found;
  const int length = static_cast<int>(word.size());
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      for (int d = 1; d <= 8; ++d) {
        const WordSpan span{r, c, d, length};
        if (!ReadsAt(rows, word, span)) continue;
        auto same = [&](const WordSpan& earlier) { return SameCells(earlier, span); };
        if (std::none_of(found.begin(), found.end(), same)) found.push_back(span);
      }
    }
  }
  return found;
}

}  // namespace model
