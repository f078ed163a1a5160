// The generation run. It prepares the puzzle, draws the progress panel, starts the
// clock and runs passes until every word is placed or ESC is read, drawing the grid
// as it grows. The clock runs on the second trap: on while a word is sought, held
// while the run draws, off after a user break.
#include "generate/generation_run.h"

#include "console/events.h"
#include "console/keyboard.h"
#include "console/random.h"
#include "console/screen.h"
#include "generate/progress_panel.h"
#include "generate/state.h"
#include "model/fair_fill.h"
#include "model/filler.h"
#include "model/placement.h"
#include "model/puzzle.h"
#include "model/state.h"
#include "play/puzzle_screen.h"
#include "widgets/widgets.h"

namespace generate {
namespace {

// ESC during the search: the beep, "USER BREAK " alone on the screen and a pause.
void UserBreak() {
  console::SecondTrapOff();
  console::SetForeground(console::kGreen);
  console::Beep();
  console::Clear();
  console::WriteAt(1, 1, "USER BREAK ");
  console::Sleep(1);
}

}  // namespace

bool BuildPuzzle() {
  model::ProgramState& s = model::state();
  BuildState& b = state();
  console::SetColours(console::kBlack, console::kBlack);
  widgets::DisarmHelpKey();
  model::PreparePuzzle(s);
  DrawProgressPanel();
  b.clock_seconds = 0;
  b.clock_minutes = 0;
  console::Randomize();
  console::SetSecondTrap(ClockTick);
  console::SecondTrapOn();

  BuildView screen;
  model::Placer placer(s.grid, s.hidden, s.rules, console::Generator(), screen);
  // The fair placement places again while a word reads twice on words' letters alone.
  for (int tried = 1;; ++tried) {
    if (placer.PlaceWithPasses(s.attempt_budget) == model::PassResult::kBreak) {
      UserBreak();
      return false;
    }
    model::CompleteGrid(s.grid, console::Generator(), {}, &screen, &s.filler);
    if (!s.rules.balanced || tried == model::kFairPlacementTries ||
        model::BreakSecondReadings(s.grid, s.hidden, console::Generator(), 0, &screen, &s.filler)) {
      break;
    }
  }
  model::SetRowTexts(s);
  CompletionSignal();
  AnnounceFinished();
  return true;
}

void RunGeneration() {
  if (BuildPuzzle()) play::RunPuzzleScreen();
}

}  // namespace generate
