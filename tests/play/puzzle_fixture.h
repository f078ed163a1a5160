// A hand-built puzzle for the play screens: the grid laid out at the run's geometry
// and drawn green on black as a completed run leaves it, its words and filler marks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/screen_test.h"

namespace testing_support {

// A 6x6 puzzle: T A B across the top (BAT read backwards), C A T down the fifth
// column, E A R across its A, D O G; lower case is filler.
extern const std::vector<std::string> kAnimalRows;
extern const std::vector<std::string> kAnimalWords;

class PuzzleTest : public ScreenTest {
 protected:
  // A fresh backend and program state within one test.
  void Restart() {
    backend = testing_support::ScriptedBackend();
    SetUp();
  }
  // The animal puzzle.
  void SetUpAnimals() { SetUpPuzzle(kAnimalRows, kAnimalWords); }
  // rows: N texts of N letters; a lower-case letter is a filler cell. words: the
  // puzzle words in any order. Builds row_text as the grid completion does.
  void SetUpPuzzle(const std::vector<std::string>& rows, const std::vector<std::string>& words);
  // The screen row and column of the grid cell at row offset r, column offset c.
  int RowOf(int r) const;
  int ColOf(int c) const;
  // Checks the letters of the grid cells from offset (r, c) on, one step (dr, dc)
  // apart, as they stand on screen in fg on bg.
  ::testing::AssertionResult Cells(int r, int c, int dr, int dc, std::string_view letters, int fg,
                                   int bg) const;
  // Queues play keys: ' ' SPACE, '\r' ENTER, 'e' ESC, 'U' 'D' 'L' 'R' the arrows,
  // '7' '9' '1' '3' Home, PgUp, End, PgDn; any other character as itself.
  void Play(std::string_view keys);
};

}  // namespace testing_support
