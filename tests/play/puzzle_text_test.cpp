// The printout and the text file of a puzzle: their lines for a small puzzle in
// full, the grid indents of the largest and a middle grid, the word columns for
// short and long lists, and the stored letters being what both show.
#include "model/puzzle_text.h"

#include <string>
#include <vector>

#include "console/random.h"
#include "console/screen.h"
#include "model/filler.h"
#include "model/puzzle.h"
#include "model/state.h"
#include "play/puzzle_fixture.h"

namespace {

using testing_support::PuzzleTest;
using Lines = std::vector<std::string>;

std::string Spaces(int n) { return std::string(n, ' '); }

// A distinct three-letter word for each k from 1.
std::string Word(int k) {
  return {'W', static_cast<char>('A' + (k - 1) / 26), static_cast<char>('A' + (k - 1) % 26)};
}

// A side x side grid of letters, row r of the letter 'A' + r.
std::vector<std::string> Rows(int side) {
  std::vector<std::string> rows;
  for (int r = 0; r < side; ++r) rows.push_back(std::string(side, static_cast<char>('A' + r)));
  return rows;
}

class PuzzleLayoutTest : public PuzzleTest {
 protected:
  model::ProgramState& s = model::state();
  // The puzzle laid out as a run leaves it: the stored rows built by completion.
  void SetUpLaidOut(const std::vector<std::string>& rows, const std::vector<std::string>& words) {
    SetUpPuzzle(rows, words);
    model::CompleteGrid(s.grid, console::Generator());
    model::SetRowTexts(s);
  }
  void SetUpWords(int n, int side = 11) {
    std::vector<std::string> words;
    for (int k = 1; k <= n; ++k) words.push_back(Word(k));
    SetUpLaidOut(Rows(side), words);
  }
};

// The animal puzzle (side 6, grid_left 8, five words) line for line.
TEST_F(PuzzleLayoutTest, SmallPuzzleInFull) {
  SetUpLaidOut(testing_support::kAnimalRows, {"BAT", "CAT", "DOG", "EAR", "TAB"});
  const std::string indent = Spaces(16) + Spaces(15);
  const Lines grid = {indent + "T A B Q C Z ", indent + "M N P E A R ", indent + "D O G K T W ",
                      indent + "H I J K L M ", indent + "N O P Q R S ", indent + "T U V W X Y "};
  const Lines list = {Spaces(14),
                      Spaces(14) + "BAT" + Spaces(11) + "DOG" + Spaces(11) + "TAB" + Spaces(25),
                      Spaces(14) + "CAT" + Spaces(11) + "EAR" + Spaces(39)};

  Lines printed = {"", Spaces(25) + "QUILLORAMA PUZZLE : ANIMALS", "", ""};
  printed.insert(printed.end(), grid.begin(), grid.end());
  printed.insert(printed.end(),
                 {"", Spaces(21) + "QUILLORAMA Rev 7.0", "", Spaces(28) + "WORDS TO FIND  5 ", ""});
  printed.insert(printed.end(), list.begin(), list.end());
  EXPECT_EQ(model::PrintedLines(), printed);

  Lines text = {Spaces(27) + "QUILLORAMA PUZZLE ANIMALS", Spaces(16)};
  text.insert(text.end(), grid.begin(), grid.end());
  text.insert(text.end(), {Spaces(16), Spaces(30) + "WORDS TO FIND  5 "});
  text.insert(text.end(), list.begin(), list.end());
  EXPECT_EQ(model::TextFileLines(), text);

  EXPECT_EQ(model::WithLineEnds({"AB", "", "C"}), "AB\r\n\r\nC\r\n");
}

// Side 21 starts in column index 1, side 11 in 6: the rows stand after 17 and 27
// spaces on paper and in the file, and the file's lines around the grid are the
// indent alone.
TEST_F(PuzzleLayoutTest, GridIndents) {
  struct Case {
    int side;
    int left;
  } cases[] = {{21, 1}, {11, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    SetUpWords(4, c.side);
    ASSERT_EQ(s.grid_left, c.left);
    std::string row_start = Spaces(2 * c.left + 15);
    Lines printed = model::PrintedLines();
    Lines text = model::TextFileLines();
    for (int r = 0; r < c.side; ++r) {
      std::string letters;
      for (int k = 0; k < c.side; ++k) letters += std::string(1, static_cast<char>('A' + r)) + " ";
      EXPECT_EQ(printed[4 + r], row_start + letters) << r;
      EXPECT_EQ(text[2 + r], row_start + letters) << r;
    }
    EXPECT_EQ(printed[3], "");
    EXPECT_EQ(printed[4 + c.side], "");
    EXPECT_EQ(text[1], Spaces(2 * c.left));
    EXPECT_EQ(text[2 + c.side], Spaces(2 * c.left));
  }
}

// The words run down each of four columns of 14 characters in turn; list_rows is
// the quotient rounded up.
TEST_F(PuzzleLayoutTest, WordColumns) {
  struct Case {
    int words;
    int list_rows;
  } cases[] = {{1, 1}, {4, 1}, {5, 2}, {8, 2}, {10, 3}, {60, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    SetUpWords(c.words);
    for (bool paper : {true, false}) {
      Lines lines = paper ? model::PrintedLines() : model::TextFileLines();
      EXPECT_EQ(model::ListRows(c.words, 4), c.list_rows);
      ASSERT_GE(lines.size(), static_cast<size_t>(c.list_rows + 1));
      size_t first = lines.size() - c.list_rows;
      EXPECT_EQ(lines[first - 1], Spaces(14));
      std::vector<int> seen;
      for (int i = 0; i < c.list_rows; ++i) {
        const std::string& line = lines[first + i];
        ASSERT_EQ(line.size(), 70u) << i;
        EXPECT_EQ(line.substr(0, 14), Spaces(14));
        for (int col = 0; col < 4; ++col) {
          std::string cell = line.substr(14 + 14 * col, 14);
          int index = col * c.list_rows + i + 1;
          EXPECT_EQ(cell, index <= c.words ? Word(index) + Spaces(11) : Spaces(14)) << i;
          if (cell != Spaces(14)) seen.push_back(index);
        }
      }
      EXPECT_EQ(seen.size(), static_cast<size_t>(c.words));
    }
  }
  SetUpWords(10);
  Lines lines = model::TextFileLines();
  const std::string gap = Spaces(11);
  EXPECT_EQ(lines[lines.size() - 3],
            Spaces(14) + "WAA" + gap + "WAD" + gap + "WAG" + gap + "WAJ" + gap);
  EXPECT_EQ(lines[lines.size() - 2],
            Spaces(14) + "WAB" + gap + "WAE" + gap + "WAH" + gap + Spaces(14));
  EXPECT_EQ(lines[lines.size() - 1],
            Spaces(14) + "WAC" + gap + "WAF" + gap + "WAI" + gap + Spaces(14));
}

// What the screen shows (found words greyed, a selection, the cheat's asterisks)
// never reaches paper or file: both are made from the stored rows.
TEST_F(PuzzleLayoutTest, StoredLettersOnly) {
  SetUpLaidOut(testing_support::kAnimalRows, testing_support::kAnimalWords);
  Lines printed = model::PrintedLines();
  Lines text = model::TextFileLines();
  console::SetColours(console::kGrey, console::kBlack);
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) console::WriteAt(RowOf(r), ColOf(c), "*");
  }
  EXPECT_EQ(model::PrintedLines(), printed);
  EXPECT_EQ(model::TextFileLines(), text);
  s.row_text[s.grid_top] = Spaces(15) + "X X X X X X ";
  EXPECT_EQ(model::PrintedLines()[4], Spaces(16) + s.row_text[s.grid_top]);
  EXPECT_EQ(model::TextFileLines()[2], Spaces(16) + s.row_text[s.grid_top]);
}

}  // namespace
