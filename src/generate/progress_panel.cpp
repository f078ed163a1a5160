// The progress screen: fixed texts as a table, the figures, the clock tick and the
// grid's display operations. Cells go to the page only; the console presents it at
// most once a frame while the search runs.
#include "generate/progress_panel.h"

#include <string>
#include <string_view>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/random.h"
#include "console/screen.h"
#include "console/screen_texts.h"
#include "generate/state.h"
#include "model/letter_table.h"
#include "model/puzzle_text.h"
#include "model/state.h"
#include "widgets/widgets.h"

namespace generate {
namespace {

constexpr console::ScreenText kPanelTexts[] = {
    {14, 58, console::kLightCyan, console::kBlack, "CHECKING"},
    {19, 48, console::kLightMagenta, console::kBlack, "TIME : "},
    {19, 58, console::kLightMagenta, console::kBlack, " Mins."},
    {19, 69, console::kLightMagenta, console::kBlack, "secs"},
    {21, 52, console::kYellow, console::kRed, " < ESC > TO ABORT "},
};

}  // namespace

void DrawProgressPanel() {
  model::ProgramState& s = model::state();
  console::Clear();
  widgets::DrawBox(2, 45, 4, 76, console::kYellow, console::kRed);
  console::WriteAt(3, 51, "QUILLORAMA <|> " + s.file_name);

  const int cells = s.grid.width() * s.grid.height() - s.grid.HoleCount();
  console::SetColours(console::kLightCyan, console::kBlack);
  console::WriteAt(7, 46,
                   "Puzzle Size : " + console::NumberText(s.grid.width()) + "x" +
                       console::NumberText(s.grid.height()) + " = " + console::NumberText(cells));
  console::WriteAt(9, 46, "Total No. of Words to Find " + console::NumberText(s.selected_count));
  console::WriteAt(11, 45,
                   "Total Characters to be Found " + console::NumberText(s.selected_letters));
  console::DrawTexts(kPanelTexts);
  console::SetColours(console::kLightCyan, console::kBlack);
  console::ShowCursor(false);
}

bool EscPending() {
  console::KeyCode key = console::PollKeyNow();
  return key.size() == 1 && key[0] == terminal::kEsc;
}

void ClockTick() {
  BuildState& s = state();
  ++s.clock_seconds;
  console::SetForeground(console::kLightRed);
  if (s.clock_seconds == 60) {
    ++s.clock_minutes;
    s.clock_seconds = 0;
  }
  console::WriteAt(19, 55, console::NumberText(s.clock_minutes));
  console::WriteAt(19, 65, console::NumberText(s.clock_seconds));
}

void ShowWordLine(int w) {
  model::ProgramState& s = model::state();
  model::ColumnCell cell;
  cell = model::CodeText(s.hidden.words[w]);
  console::SetForeground(console::kYellow);
  console::WriteLettersAt(16, 54, cell.str());
  console::WriteAt(16, 68, console::NumberText(w));
}

char CellGlyph(int code) {
  if (model::state().disguise_on) return static_cast<char>('0' + code % 10);
  return static_cast<char>(code);
}

void DrawPlacedCell(int row, int index) {
  const model::ProgramState& s = model::state();
  char glyph = CellGlyph(s.grid.at(row - s.grid_top, index - s.grid_left));
  console::WriteLettersAt(row, 2 * index - 1, std::string_view(&glyph, 1));
}

// The empty mark on every puzzle cell; holes stay blank.
void DrawEmptyGrid() {
  const model::ProgramState& s = model::state();
  console::SetColours(console::kWhite, console::kBlack);
  for (int k = s.grid_left; k <= s.grid_right; ++k) {
    for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
      if (s.grid.InPuzzle(y - s.grid_top, k - s.grid_left)) console::WriteAt(y, 2 * k - 1, ".");
    }
  }
}

void BuildView::PassBegun() {
  console::SetColours(console::kWhite, console::kBlack);
  console::SecondTrapHold();
  DrawEmptyGrid();
}

void BuildView::WordBegun(int w) {
  ShowWordLine(w);
  console::SecondTrapOn();
}

void BuildView::WordEnded(bool placed) {
  console::SecondTrapHold();
  if (placed) console::SetForeground(console::kGreen);
}

void BuildView::CellPlaced(int r, int c) {
  const model::ProgramState& s = model::state();
  DrawPlacedCell(s.grid_top + r, s.grid_left + c);
}

bool BuildView::BreakRequested() { return EscPending(); }

void BuildView::CellFilled(int r, int c) { CellPlaced(r, c); }

// Seven tones rising by 55 Hz, then six rising by 85 Hz, each of these raised by a
// random fraction and rounded; one clock tick each.
void CompletionSignal() {
  for (int hz = 200; hz <= 550; hz += 55) console::Tone(hz, 1);
  for (int hz = 150; hz <= 600; hz += 85) {
    console::Tone(console::RoundEven(static_cast<float>(hz) + console::Random()), 1);
  }
}

void AnnounceFinished() {
  const model::ProgramState& s = model::state();
  console::SetColours(console::kWhite, console::kRed);
  console::WriteAt(23, 28, " Quillorama puzzle sorted ok. ");
  console::Sleep(1);
  console::SetColours(console::kGreen, console::kBlack);
  if (!s.disguise_on) return;
  // Each cell's two trailing blanks are overwritten by the next cell of the row; only
  // those after a row's last cell remain.
  for (int r = 0; r < s.grid.height(); ++r) {
    for (int c = 0; c < s.grid.width(); ++c) {
      console::WriteLettersAt(
          s.grid_top + r, 2 * (s.grid_left + c) - 1,
          std::string(1, s.grid.InPuzzle(r, c) ? static_cast<char>(s.grid.at(r, c)) : ' ') + "  ");
    }
  }
}

}  // namespace generate
