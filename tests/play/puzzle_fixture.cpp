// The hand-built puzzle of the play screen tests.
#include "play/puzzle_fixture.h"

#include <cctype>

#include "console/numbers.h"
#include "console/screen.h"
#include "model/state.h"

namespace testing_support {

// Capitals mark the cells that belong to words, for example the C, A and T in the fifth place of
// the first three rows.
const std::vector<std::string> kAnimalRows = {"TABqCz", "mnpEAR", "DOGkTw",
                                              "hijklm", "nopqrs", "tuvwxy"};
// The order is not alphabetical, so a test can tell whether the screen sorted the list.
const std::vector<std::string> kAnimalWords = {"TAB", "DOG", "CAT", "EAR", "BAT"};

void PuzzleTest::SetUpPuzzle(const std::vector<std::string>& rows,
                             const std::vector<std::string>& words) {
  model::ProgramState& s = model::state();
  int n = static_cast<int>(rows.size());
  s.grid_span = n - 1;
  s.grid_side = n;
  int t = console::RoundEven((20 - s.grid_span) / 2.0f + 1);
  s.grid_left = t;
  s.grid_top = t <= 1 ? 2 : t;
  s.grid_bottom = s.grid_top + s.grid_span;
  s.grid_right = s.grid_left + s.grid_span;
  s.grid = model::Grid::Square(n);
  s.file_name = "ANIMALS";
  console::SetColours(console::kGreen, console::kBlack);
  for (int r = 0; r < n; ++r) {
    s.row_text[s.grid_top + r] = std::string(15, ' ');
    for (int c = 0; c < n; ++c) {
      char ch = rows[r][c];
      char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      s.grid.at(r, c) = static_cast<model::Letter>(letter);
      s.grid.SetFiller(r, c, std::islower(ch));
      s.row_text[s.grid_top + r] += std::string{letter, ' '};
      console::WriteAt(RowOf(r), ColOf(c), std::string(1, letter));
    }
  }
  s.selected_count = static_cast<int>(words.size());
  for (int i = 0; i < s.selected_count; ++i) s.puzzle_words[i + 1] = words[i];
}

int PuzzleTest::RowOf(int r) const { return model::state().grid_top + r; }

int PuzzleTest::ColOf(int c) const { return 2 * (model::state().grid_left + c) - 1; }

::testing::AssertionResult PuzzleTest::Cells(int r, int c, int dr, int dc, std::string_view letters,
                                             int fg, int bg) const {
  for (size_t i = 0; i < letters.size(); ++i) {
    int row = RowOf(r + dr * static_cast<int>(i));
    int col = ColOf(c + dc * static_cast<int>(i));
    ::testing::AssertionResult one = HasText(0, row, col, letters.substr(i, 1), fg, bg);
    // The first wrong cell ends the check with its own failure message.
    if (!one) return one;
  }
  return ::testing::AssertionSuccess();
}

void PuzzleTest::Play(std::string_view keys) {
  using namespace console;
  for (char k : keys) {
    switch (k) {
      case '\r':
        Key(terminal::kEnter);
        break;
      case 'e':
        Key(terminal::kEsc);
        break;
      case 'U':
        Extended(terminal::kScanUp);
        break;
      case 'D':
        Extended(terminal::kScanDown);
        break;
      case 'L':
        Extended(terminal::kScanLeft);
        break;
      case 'R':
        Extended(terminal::kScanRight);
        break;
      case '7':
        Extended(terminal::kScanHome);
        break;
      case '9':
        Extended(terminal::kScanPgUp);
        break;
      case '1':
        Extended(terminal::kScanEnd);
        break;
      case '3':
        Extended(terminal::kScanPgDn);
        break;
      default:
        Key(k);
    }
  }
}

}  // namespace testing_support
