// The puzzle grid as a value: its width and height, one letter per cell, which cells
// belong to the puzzle, which cells took a filler letter, and where each hidden word
// lies. Cells are addressed by grid row and column from the top left (0-based); where
// a screen shows them is a view the screens compute.
#pragma once

#include <array>
#include <cstdint>

#include "model/letters.h"
#include "model/sizes.h"
#include "model/words.h"

namespace model {

// Where a hidden word lies: its first letter's cell and the direction code it reads in.
struct WordPlace {
  int row = 0;        // grid row, 0..height-1
  int col = 0;        // grid column, 0..width-1
  int direction = 0;  // 1..8, 0 before it is placed
  bool operator==(const WordPlace&) const = default;
};

class Grid {
 public:
  // The largest width or height.
  static constexpr int kMaxSide = kLargestSide;

  // An empty grid of no cells.
  Grid() = default;
  // A grid of width x height (each 1..kMaxSide), every cell in the puzzle and empty.
  Grid(int width, int height);
  // A square grid of side n.
  static Grid Square(int n) { return Grid(n, n); }

  // Makes this grid width x height in place, as the constructor would; the word
  // places are kept.
  void Reset(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  Letter at(int r, int c) const { return cells_[Index(r, c)]; }
  Letter& at(int r, int c) { return cells_[Index(r, c)]; }

  // Whether cell (r, c) is part of the puzzle (every cell of a square grid). A cell
  // taken out of it holds kNoCell; one put back is empty.
  bool InPuzzle(int r, int c) const { return (in_puzzle_[r] >> c) & 1u; }
  void SetInPuzzle(int r, int c, bool in) {
    SetBit(in_puzzle_[r], c, in);
    at(r, c) = in ? kEmptyLetter : kNoCell;
  }
  // The puzzle cells of row r as a mask, bit c for column c.
  std::uint32_t PuzzleRow(int r) const { return in_puzzle_[r]; }

  // Whether cell (r, c) took a filler letter.
  bool IsFiller(int r, int c) const { return (filler_[r] >> c) & 1u; }
  void SetFiller(int r, int c, bool filler) { SetBit(filler_[r], c, filler); }
  // Marks the cells of mask (bit c for column c) of row r as filler besides those
  // marked already.
  void AddFillerRow(int r, std::uint32_t mask) { filler_[r] |= mask; }

  // Where hidden word w (1..kMaxWords) lies.
  const WordPlace& place(int w) const { return places_[w]; }
  WordPlace& place(int w) { return places_[w]; }

  // Every puzzle cell empty and no filler marked; the word places are kept.
  void Clear();
  // How many puzzle cells are empty.
  int EmptyCount() const;
  // How many cells of the width x height box are holes, outside the puzzle.
  int HoleCount() const;

  bool operator==(const Grid&) const = default;

 private:
  static int Index(int r, int c) { return r * kMaxSide + c; }
  static void SetBit(std::uint32_t& mask, int c, bool on) {
    mask = on ? mask | (std::uint32_t{1} << c) : mask & ~(std::uint32_t{1} << c);
  }

  int width_ = 0;                                    // 0..kMaxSide
  int height_ = 0;                                   // 0..kMaxSide
  std::array<Letter, kMaxSide * kMaxSide> cells_{};  // row-major, stride kMaxSide
  std::array<std::uint32_t, kMaxSide> in_puzzle_{};  // per row, bit c: a puzzle cell
  std::array<std::uint32_t, kMaxSide> filler_{};     // per row, bit c: a filler letter
  std::array<WordPlace, kListSize> places_{};        // of hidden words 1..kMaxWords
};

}  // namespace model
