// The puzzle screen: its fixed rows, the list of words to find, the play loop that
// moves the cursor and feeds every key to the selection, and the quit prompt. A
// click on a legend label is its key; the mouse on the grid marks words. The clock
// runs while the puzzle is played, and the puzzle is saved as it goes.
#include "play/puzzle_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/events.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/screen.h"
#include "console/screen_texts.h"
#include "help/help_pages.h"
#include "model/letter_table.h"
#include "model/selection.h"
#include "model/state.h"
#include "play/cheat_and_finale.h"
#include "play/game_clock.h"
#include "play/hint.h"
#include "play/marking.h"
#include "play/mouse_marking.h"
#include "play/printing.h"
#include "play/resume.h"
#include "play/state.h"
#include "play/text_save.h"
#include "terminal/signals.h"
#include "terminal/text.h"
#include "widgets/state.h"
#include "widgets/widgets.h"

namespace play {
namespace {

using namespace console;

constexpr int kLegendRow = 23;

// The key legend, each a click on a label its key.
constexpr ScreenText kLegend[] = {
    {kLegendRow, 3, kWhite, kRed, "<F1> HELP", terminal::kExtended + terminal::kScanF1},
    {kLegendRow, 15, kWhite, kMagenta, "<F2> HINT", terminal::kExtended + terminal::kScanF2},
    {kLegendRow, 27, kWhite, kBlue, "<F4> PRINT", terminal::kExtended + terminal::kScanF4},
    {kLegendRow, 40, kWhite, kCyan, "<F5> SAVE", terminal::kExtended + terminal::kScanF5},
    {kLegendRow, 52, kWhite, kGreen, "<F8> CHEAT", terminal::kExtended + terminal::kScanF8},
    {kLegendRow, 65, kWhite, kRed, "<ESC> QUIT", terminal::kEsc},
};

using PlayClicks = std::array<ClickZone, std::size(kLegend) + 1>;

constexpr int kListColumns[] = {43, 56, 69};
constexpr int kListTop = 2;
constexpr int kListBottom = 21;
constexpr int kListWidth = 38;

// The first row of the list: the words of a short list are centred in rows 2..21.
int FirstListRow() {
  int n = model::state().selected_count;
  if (n >= 20) return kListTop;
  return kListTop + RoundEven((20 - n) / 2.0f);
}

// The F1 handler: the screen's traps go off before its help page shows.
void PuzzleHelp() {
  DisarmPuzzleTraps();
  help::PuzzleScreenHelp();
}

// The screen's function keys and what each runs: help, printing, saving and the
// answers stop the clock.
struct PuzzleTrap {
  int scan;
  Handler handler;
};

constexpr PuzzleTrap kTraps[] = {
    {terminal::kScanF1, WithClockStopped<PuzzleHelp>},
    {terminal::kScanF2, ShowHint},
    {terminal::kScanF4, WithClockStopped<PrintPuzzle>},
    {terminal::kScanF5, WithClockStopped<SavePuzzleText>},
    {terminal::kScanF8, WithClockStopped<ShowCheat>},
};

// Installs the puzzle screen's handlers and switches the five traps on.
void ArmPuzzleTraps() {
  for (const PuzzleTrap& trap : kTraps) {
    SetKeyTrap(trap.scan, trap.handler);
    KeyTrapOn(trap.scan);
  }
}

// Asks whether to leave the puzzle; true on Y. On N the legend comes back.
bool QuitPrompt() {
  widgets::DialogState& d = widgets::state();
  PlayState& p = state();
  DisarmPuzzleTraps();
  ShowCursor(false);
  SetColours(kBlack, kBlack);
  WriteAt(23, 1, d.blank_line);
  SetColours(kWhite, kRed);
  WriteAt(23, 22, " OK TO QUIT BACK TO MENU   (Y/N) ");
  for (;;) {
    KeyCode key = PollKey();
    if (key.size() != 1) continue;
    char c = terminal::UpperChar(key[0]);
    if (c == 'Y') {
      p.quit_requested = 1;
      return true;
    }
    if (c == 'N') {
      DrawKeyLegend();
      return false;
    }
  }
}

// The play loop's clicks: the legend's labels, and the grid's letters, whose reports
// the loop takes itself.
PlayClicks PuzzleClicks() {
  const model::ProgramState& s = model::state();
  return JoinClicks(TextClicks(kLegend),
                    std::array{BoxClick(s.grid_top, 2 * s.grid_left - 1, s.grid_bottom,
                                        2 * s.grid_right - 1, kPassReport)});
}

// The play loop's poll: shows the cursor and waits for a key, with the quit prompt
// on ESC. Returns "" once the user has confirmed the quit.
KeyCode PlayKey(const PlayClicks& clicks) {
  PlayState& s = state();
  for (;;) {
    Locate(s.cursor_row, s.cursor_col);
    ShowCursor(true);
    KeyCode key = PollKey(clicks);
    SetKeyboardToggles(kCapsOnly);
    if (key == KeyCode(1, terminal::kEsc) && QuitPrompt()) return {};
    SelectPage(0);
    ArmPuzzleTraps();
    if (!key.empty()) return key;
  }
}

// One key of the play loop: the cursor's move, then the selection's step.
void TakeKey(char c) {
  PlayState& s = state();
  MoveCursor(c);
  if (c == terminal::kSpace) s.marking = 1;
  if (s.marking) ExtendSelection();
  if (c == terminal::kEnter) {
    s.marking = 0;
    EvaluateSelection();
    if (s.word_matched && s.words_found < model::state().selected_count) AutoSave(true);
  }
}

// What an ending signal leaves behind: the puzzle saved.
void SaveBeforeEnd() { AutoSave(false); }

// Moves the cursor and marks and evaluates words until every word is found or the
// user quits.
void PlayLoop() {
  model::ProgramState& s = model::state();
  PlayState& p = state();
  DrawSummaryLine();
  p.sel_count = 0;
  // A selection left behind by an earlier puzzle must not shape the first one here.
  p.sel_last_row = p.sel_last_col = 0;
  p.sel_step_row = p.sel_step_col = 0;
  SetCursorShape(0, 7);
  ShowCursor(true);
  p.cursor_row = s.grid_top;
  p.cursor_col = 2 * s.grid_left - 1;
  p.sel_letters.clear();
  p.sel_reversed.clear();
  p.marking = 0;
  p.mouse_hold = p.mouse_moved = 0;
  PlayClicks clicks = PuzzleClicks();
  do {
    KeyCode key = PlayKey(clicks);
    if (p.quit_requested) break;
    ClearHint();
    if (p.note_up) DrawKeyLegend();
    if (IsCharacterKey(key)) continue;
    if (key != kMouseKey) {
      TakeKey(key.size() == 2 ? key[1] : key[0]);
      continue;
    }
    GridGesture gesture = GridGestureOf(TakenReport());
    if (gesture.place) {
      p.cursor_row = gesture.row;
      p.cursor_col = gesture.col;
    }
    for (char c : gesture.keys) TakeKey(c);
  } while (p.words_found != s.selected_count);
  ShowCursor(false);
}

}  // namespace

void DisarmPuzzleTraps() {
  for (const PuzzleTrap& trap : kTraps) KeyTrapOff(trap.scan);
}

void RunPuzzleScreen() { PlayPuzzleFrom({0, 0, false, model::state().rules, {}}); }

void PlayPuzzleFrom(const GameSoFar& so_far) {
  model::ProgramState& s = model::state();
  PlayState& p = state();
  p.quit_requested = 0;
  p.hints = so_far.hints;
  p.cheated = so_far.cheated;
  p.rules = so_far.rules;
  // A resumed puzzle's hints go on past the words hinted before it was left.
  p.hint_next = so_far.hints % std::max(1, s.selected_count) + 1;
  p.hint_row = 0;
  DrawKeyLegend();
  SetUpFindList();
  for (const std::string& word : so_far.found) CrossOffWord(word);
  p.in_play = 1;
  terminal::SetBeforeEnd(SaveBeforeEnd);
  StartClock(so_far.seconds);
  PlayLoop();
  StopClock();
  terminal::SetBeforeEnd(nullptr);
  bool solved = p.words_found == s.selected_count;
  if (!solved) AutoSave(false);
  p.in_play = 0;
  if (solved) ShowWellDone(FinishGame());
}

void DrawKeyLegend() {
  ArmPuzzleTraps();
  state().note_up = 0;
  SetColours(kBlack, kBlack);
  WriteAt(kLegendRow, 1, widgets::state().blank_line);
  DrawTexts(kLegend);
}

void DrawSummaryLine() {
  model::ProgramState& s = model::state();
  PlayState& p = state();
  SetColours(kYellow, kRed);
  WriteAt(1, 12, "PUZZLE : ");
  Write(s.file_name);
  WriteAt(1, 43, "TOTAL WORDS :");
  WriteInteger(s.selected_count);
  SetColours(kWhite, kRed);
  WriteAt(1, 63, "WORDS FOUND :");
  WriteInteger(p.words_found);
}

ListSlot ListSlotOf(int k) {
  int first = FirstListRow();
  int per_column = kListBottom - first + 1;
  return {first + (k - 1) % per_column, kListColumns[(k - 1) / per_column]};
}

int ListSlotCount() { return 3 * (kListBottom - FirstListRow() + 1); }

void SetUpFindList() {
  model::ProgramState& s = model::state();
  PlayState& p = state();
  SetColours(kBlack, kBlack);
  for (int k = 1; k < model::kListSize; ++k) p.words_to_find[k].clear();
  p.words_found = 0;
  model::SortWords(s.puzzle_words, s.selected_count);
  for (int k = 1; k <= s.selected_count; ++k)
    p.words_to_find[k] = model::CodeText(s.puzzle_words[k]);
  for (int row = kListTop; row <= kListBottom; ++row) {
    WriteAt(row, kListColumns[0], std::string(kListWidth, ' '));
  }
  ShowCursor(false);
  SetColours(kLightCyan, kBlack);
  for (int k = 1; k <= ListSlotCount(); ++k) {
    ListSlot slot = ListSlotOf(k);
    WriteLettersAt(slot.row, slot.col, p.words_to_find[k]);
  }
}

void MoveCursor(char c) {
  model::ProgramState& s = model::state();
  PlayState& p = state();
  bool up = p.cursor_row > s.grid_top;
  bool down = p.cursor_row < s.grid_bottom;
  bool left = p.cursor_col > 2 * s.grid_left - 1;
  bool right = p.cursor_col < 2 * s.grid_right - 1;
  int dr = 0;
  int dc = 0;
  switch (c) {
    case terminal::kScanDown:
      dr = down;
      break;
    case terminal::kScanUp:
      dr = -up;
      break;
    case terminal::kScanRight:
      dc = right;
      break;
    case terminal::kScanLeft:
      dc = -left;
      break;
    case terminal::kScanHome:
      if (up && left) dr = dc = -1;
      break;
    case terminal::kScanPgUp:
      if (up && right) {
        dr = -1;
        dc = 1;
      }
      break;
    case terminal::kScanEnd:
      if (down && left) {
        dr = 1;
        dc = -1;
      }
      break;
    case terminal::kScanPgDn:
      if (down && right) dr = dc = 1;
      break;
    default:
      return;
  }
  p.cursor_row += dr;
  p.cursor_col += 2 * dc;
  Locate(p.cursor_row, p.cursor_col);
}

}  // namespace play
