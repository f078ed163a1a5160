// The packing of a kept puzzle, and its unpacking in the same order.
#include "batch/kept_puzzle.h"

#include <cstdint>

namespace batch {
namespace {

// Appends the four bytes of a mask, lowest first.
void PutMask(std::string& bytes, std::uint32_t mask) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((mask >> shift) & 0xFF);
}

// Reads one byte at at and moves on.
int TakeByte(const std::string& bytes, size_t& at) {
  return static_cast<unsigned char>(bytes[at++]);
}

// Reads a mask of four bytes at at and moves on.
std::uint32_t TakeMask(const std::string& bytes, size_t& at) {
  std::uint32_t mask = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    mask |= static_cast<std::uint32_t>(TakeByte(bytes, at)) << shift;
  }
  return mask;
}

}  // namespace

KeptPuzzle::KeptPuzzle(const model::Puzzle& puzzle) {
  const model::Grid& grid = puzzle.grid;
  const int hidden = static_cast<int>(puzzle.hidden_lengths.size());
  for (int value : {grid.width(), grid.height(), hidden, static_cast<int>(puzzle.words.size())}) {
    bytes_ += static_cast<char>(value);
  }
  for (int r = 0; r < grid.height(); ++r) {
    for (int c = 0; c < grid.width(); ++c) bytes_ += static_cast<char>(grid.at(r, c));
  }
  for (int r = 0; r < grid.height(); ++r) {
    std::uint32_t filler = 0;
    for (int c = 0; c < grid.width(); ++c) filler |= std::uint32_t{grid.IsFiller(r, c)} << c;
    PutMask(bytes_, grid.PuzzleRow(r));
    PutMask(bytes_, filler);
  }
  for (int w = 1; w <= hidden; ++w) {
    const model::WordPlace& place = grid.place(w);
    for (int value : {place.row, place.col, place.direction, puzzle.hidden_lengths[w - 1]}) {
      bytes_ += static_cast<char>(value);
    }
  }
  for (const std::string& word : puzzle.words) bytes_ += word + '\n';
  bytes_.shrink_to_fit();  // the string's growth would leave up to as much again unused
}

model::Puzzle KeptPuzzle::Unpacked(const model::ProgramState& run) const {
  size_t at = 0;
  const int width = TakeByte(bytes_, at);
  const int height = TakeByte(bytes_, at);
  const int hidden = TakeByte(bytes_, at);
  const int words = TakeByte(bytes_, at);
  model::Puzzle puzzle{run.file_name,  {}, {}, model::Grid(width, height), run.rules,
                       run.letter_case};
  model::Grid& grid = puzzle.grid;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c)
      grid.at(r, c) = static_cast<model::Letter>(TakeByte(bytes_, at));
  }
  for (int r = 0; r < height; ++r) {
    const std::uint32_t in_puzzle = TakeMask(bytes_, at);
    for (int c = 0; c < width; ++c) {
      if (!((in_puzzle >> c) & 1u)) {
        const model::Letter cell = grid.at(r, c);
        grid.SetInPuzzle(r, c, false);
        grid.at(r, c) = cell;
      }
    }
    grid.AddFillerRow(r, TakeMask(bytes_, at));
  }
  for (int w = 1; w <= hidden; ++w) {
    model::WordPlace& place = grid.place(w);
    place.row = TakeByte(bytes_, at);
    place.col = TakeByte(bytes_, at);
    place.direction = TakeByte(bytes_, at);
    puzzle.hidden_lengths.push_back(TakeByte(bytes_, at));
  }
  for (int i = 0; i < words; ++i) {
    const size_t end = bytes_.find('\n', at);
    puzzle.words.push_back(bytes_.substr(at, end - at));
    at = end + 1;
  }
  return puzzle;
}

}  // namespace batch
