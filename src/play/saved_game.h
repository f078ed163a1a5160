// The saved game: the record of a puzzle in progress (its grid, its words and which
// are found, the rules, the list's name, the time so far and the help taken) and its
// text form, a version line and one keyword line per field. Pure: no screen, no disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state.h"

namespace play {

// A hidden word of a saved game and where it lies.
struct SavedWord {
  std::string text;    // the word as listed, 1..12 letters
  int row = 0;         // grid row of its first letter, 0..height-1
  int col = 0;         // grid column of its first letter, 0..width-1
  int direction = 0;   // 1..8
  bool found = false;  // marked by the player
  bool operator==(const SavedWord&) const = default;
};

// Cell marks of a saved grid: a letter of a hidden word, a filler letter, a cell
// outside the puzzle (its letter written as kOutsideLetter).
constexpr char kWordCell = 'w';
constexpr char kFillerCell = 'f';
constexpr char kOutsideCell = 'x';
constexpr char kOutsideLetter = '-';

struct SavedGame {
  std::string list_name;           // the list's name, 1..8 characters ("NEW FILE" too)
  int width = 0;                   // grid columns, 3..21
  int height = 0;                  // grid rows, 3..21, as many as its columns
  std::vector<std::string> rows;   // height rows of width letters A..Z ('-' outside)
  std::vector<std::string> marks;  // height rows of width cell marks
  std::vector<SavedWord> words;    // the hidden words in placement order, 1..60
  model::PuzzleRules rules;        // the directions and crossings it was built with
  int seconds = 0;                 // play time so far, s
  int hints = 0;                   // hints shown, 0..
  bool cheated = false;            // the answers were shown (F8)
  bool operator==(const SavedGame&) const = default;
};

// The first line of every saved game; another version's line refuses the save.
constexpr std::string_view kSavedGameVersion = "quillorama saved game 1";

// The text of a saved game, lines ended by newlines.
std::string FormatSavedGame(const SavedGame& game);

// The saved game a text holds; nothing when it is truncated, altered so that a field
// is out of range, of another version, or names a grid its words do not fit or the
// puzzle screen cannot show (one that is not square).
std::optional<SavedGame> ParseSavedGame(std::string_view text);

}  // namespace play
