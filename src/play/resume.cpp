// The saved game taken from and put back into the puzzle, the saves during play, the
// resumed puzzle's screen, and the best time of a solved one.
#include "play/resume.h"

#include <algorithm>

#include "console/screen.h"
#include "model/puzzle.h"
#include "model/state.h"
#include "play/best_times.h"
#include "play/game_clock.h"
#include "play/game_files.h"
#include "play/marking.h"
#include "play/puzzle_screen.h"
#include "play/state.h"
#include "widgets/state.h"

namespace play {
namespace {

using namespace console;

// The kind of puzzle a best time is kept for: the one on screen.
PuzzleKind KindOnScreen() {
  const model::ProgramState& s = model::state();
  return {s.file_name, s.grid.width(), s.grid.height(), state().rules};
}

// Row 23 says once that the puzzle cannot be saved; the legend comes back at the next key.
void SayCannotSave() {
  PlayState& p = state();
  SetColours(kBlack, kBlack);
  WriteAt(23, 1, widgets::state().blank_line);
  SetColours(kWhite, kRed);
  WriteAt(23, 14, " THE PUZZLE CANNOT BE SAVED - PLAY GOES ON ");
  p.note_up = 1;
}

}  // namespace

SavedGame CaptureGame() {
  const model::ProgramState& s = model::state();
  const PlayState& p = state();
  const model::Grid& grid = s.grid;
  SavedGame g;
  g.list_name = s.file_name;
  g.width = grid.width();
  g.height = grid.height();
  for (int r = 0; r < g.height; ++r) {
    std::string letters;
    std::string marks;
    for (int c = 0; c < g.width; ++c) {
      bool in = grid.InPuzzle(r, c);
      letters += in ? static_cast<char>(grid.at(r, c)) : kOutsideLetter;
      marks += !in ? kOutsideCell : grid.IsFiller(r, c) ? kFillerCell : kWordCell;
    }
    g.rows.push_back(letters);
    g.marks.push_back(marks);
  }
  for (int w = 1; w <= s.hidden.count; ++w) {
    const model::WordPlace& at = grid.place(w);
    const std::string& text = s.hidden.words[w];
    g.words.push_back({text, at.row, at.col, at.direction, !StillToFind(text)});
  }
  g.rules = p.rules;
  g.seconds = ClockSeconds();
  g.hints = p.hints;
  g.cheated = p.cheated != 0;
  return g;
}

std::vector<std::string> RestoreGame(const SavedGame& g) {
  model::ProgramState& s = model::state();
  model::Grid& grid = s.grid;
  s.file_name = g.list_name;
  s.grid_span = g.width - 1;
  s.grid_side = g.width;
  const model::GridOrigin origin = model::OriginOf(s.grid_span);
  s.grid_top = origin.top;
  s.grid_left = origin.left;
  s.grid_bottom = s.grid_top + s.grid_span;
  s.grid_right = s.grid_left + s.grid_span;
  grid.Reset(g.width, g.height);
  for (int r = 0; r < g.height; ++r) {
    for (int c = 0; c < g.width; ++c) {
      if (g.marks[r][c] == kOutsideCell) {
        grid.SetInPuzzle(r, c, false);
        continue;
      }
      grid.at(r, c) = static_cast<model::Letter>(g.rows[r][c]);
      grid.SetFiller(r, c, g.marks[r][c] == kFillerCell);
    }
  }
  model::SetRowTexts(s);
  std::vector<std::string> found;
  s.selected_count = s.hidden.count = static_cast<int>(g.words.size());
  s.selected_letters = 0;
  s.max_word_len = 0;
  for (int w = 1; w < model::kListSize; ++w) {
    s.puzzle_words[w].clear();
    s.hidden.words[w].clear();
    grid.place(w) = {};
  }
  for (int w = 1; w <= s.selected_count; ++w) {
    const SavedWord& word = g.words[w - 1];
    s.puzzle_words[w] = s.hidden.words[w] = word.text;
    for (size_t k = 1; k <= word.text.size(); ++k) {
      s.hidden.letters[w][k] = static_cast<unsigned char>(word.text[k - 1]);
    }
    grid.place(w) = {word.row, word.col, word.direction};
    s.selected_letters += static_cast<int>(word.text.size());
    s.max_word_len = std::max(s.max_word_len, static_cast<int>(word.text.size()));
    if (word.found) found.push_back(word.text);
  }
  return found;
}

void AutoSave(bool shown) {
  PlayState& p = state();
  if (!p.in_play || WriteSave(CaptureGame())) return;
  if (p.save_failed) return;
  p.save_failed = 1;
  if (shown) SayCannotSave();
}

void ResumePuzzle(const SavedGame& game) {
  std::vector<std::string> found = RestoreGame(game);
  const model::ProgramState& s = model::state();
  SelectPage(0);
  SetColours(kBlack, kBlack);
  Clear();
  SetColours(kGreen, kBlack);
  for (int r = 0; r < s.grid.height(); ++r) {
    for (int c = 0; c < s.grid.width(); ++c) {
      if (!s.grid.InPuzzle(r, c)) continue;
      WriteAt(s.grid_top + r, 2 * (s.grid_left + c) - 1,
              std::string(1, static_cast<char>(s.grid.at(r, c))));
    }
  }
  SetColours(kBlack, kGrey);
  for (const SavedWord& word : game.words) {
    if (!word.found) continue;
    const model::Direction& step = model::kDirections[word.direction];
    for (size_t k = 0; k < word.text.size(); ++k) {
      int row = s.grid_top + word.row + step.row_step * static_cast<int>(k);
      int col = s.grid_left + word.col + step.col_step * static_cast<int>(k);
      WriteAt(row, 2 * col - 1, word.text.substr(k, 1));
    }
  }
  PlayPuzzleFrom({game.seconds, game.hints, game.cheated, game.rules, found});
}

FinaleFacts FinishGame() {
  const PlayState& p = state();
  FinaleFacts facts;
  facts.seconds = ClockSeconds();
  facts.assisted = p.hints > 0 || p.cheated;
  RemoveSave();
  if (p.state_folder.empty()) return facts;
  BestTimes table = ReadBestTimes();
  facts.best = BestSeconds(table, KindOnScreen());
  if (!facts.assisted && RecordTime(table, KindOnScreen(), facts.seconds)) {
    facts.new_best = true;
    WriteBestTimes(table);
  }
  return facts;
}

}  // namespace play
