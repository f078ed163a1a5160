// The progress screen: fixed texts as a table, the figures, the clock tick and the
// grid's display operations. Cells go to the page only; the console presents it at
// most once a frame while the search runs.
#include "generate/progress_panel.h"

#include <string_view>

#include "console/numbers.h"
#include "console/screen.h"
#include "console/screen_texts.h"
#include "generate/state.h"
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

  const int n = s.grid_side;
  console::SetColours(console::kLightCyan, console::kBlack);
  console::WriteAt(7, 46,
                   "Puzzle Size : " + console::NumberText(n) + "x" + console::NumberText(n) +
                       " = " + console::NumberText(n * n));
  console::WriteAt(9, 46, "Total No. of Words to Find " + console::NumberText(s.selected_count));
  console::WriteAt(11, 45,
                   "Total Characters to be Found " + console::NumberText(s.selected_letters));
  console::DrawTexts(kPanelTexts);
  console::SetColours(console::kLightCyan, console::kBlack);
  console::ShowCursor(false);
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
  widgets::ColumnCell cell;
  cell = s.hidden_words[w];
  console::SetForeground(console::kYellow);
  console::WriteAt(16, 54, cell.str() + console::NumberText(w));
}

char CellGlyph(int code) {
  if (model::state().disguise_on) return static_cast<char>('0' + code % 10);
  return static_cast<char>(code);
}

void DrawPlacedCell(int row, int index) {
  char glyph = CellGlyph(model::state().grid[row][index]);
  console::WriteAt(row, 2 * index - 1, std::string_view(&glyph, 1));
}

void DrawEmptyGrid() {
  const model::ProgramState& s = model::state();
  console::SetColours(console::kWhite, console::kBlack);
  for (int k = s.grid_left; k <= s.grid_right; ++k) {
    for (int y = s.grid_top; y <= s.grid_bottom; ++y) console::WriteAt(y, 2 * k - 1, ".");
  }
}

}  // namespace generate
