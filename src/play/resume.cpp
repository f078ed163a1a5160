// The saved game taken from and put back into the puzzle, the saves during play, the
// resumed puzzle's screen, and the best time of a solved one.
#include "play/resume.h"

#include <algorithm>

#include "console/screen.h"
#include "model/sizes.h"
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
  return {s.file_name, s.grid_side, s.grid_side, state().rules};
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
  SavedGame g;
  g.list_name = s.file_name;
  g.width = g.height = s.grid_side;
  for (int r = 0; r < g.height; ++r) {
    std::string letters;
    std::string marks;
    for (int c = 0; c < g.width; ++c) {
      letters += static_cast<char>(s.grid[s.grid_top + r][s.grid_left + c]);
      bool filler = s.filler_mark[s.grid_top + r][s.grid_left + c] == model::kEmptyCell;
      marks += filler ? kFillerCell : kWordCell;
    }
    g.rows.push_back(letters);
    g.marks.push_back(marks);
  }
  for (int w = 1; w <= s.selected_count; ++w) {
    const model::WordPlace& at = s.word_place[w];
    const std::string& text = s.hidden_words[w];
    g.words.push_back(
        {text, at.row - s.grid_top, at.col - s.grid_left, at.direction, !StillToFind(text)});
  }
  g.rules = p.rules;
  g.seconds = ClockSeconds();
  g.hints = p.hints;
  g.cheated = p.cheated != 0;
  return g;
}

std::vector<std::string> RestoreGame(const SavedGame& g) {
  model::ProgramState& s = model::state();
  s.file_name = g.list_name;
  s.grid_span = g.width - 1;
  model::PlaceGrid();
  for (int y = 1; y <= 23; ++y) s.row_text[y].clear();
  for (int r = 0; r < g.height; ++r) {
    std::string& line = s.row_text[s.grid_top + r];
    line.assign(15, ' ');
    for (int c = 0; c < g.width; ++c) {
      s.grid[s.grid_top + r][s.grid_left + c] = static_cast<unsigned char>(g.rows[r][c]);
      bool filler = g.marks[r][c] == kFillerCell;
      s.filler_mark[s.grid_top + r][s.grid_left + c] = filler ? model::kEmptyCell : 0;
      line += g.rows[r][c];
      line += ' ';
    }
  }
  std::vector<std::string> found;
  s.selected_count = static_cast<int>(g.words.size());
  s.selected_letters = 0;
  s.max_word_len = 0;
  for (int w = 1; w < model::kListSize; ++w) {
    s.puzzle_words[w].clear();
    s.hidden_words[w].clear();
    s.word_place[w] = {};
  }
  for (int w = 1; w <= s.selected_count; ++w) {
    const SavedWord& word = g.words[w - 1];
    s.puzzle_words[w] = s.hidden_words[w] = word.text;
    for (size_t k = 1; k <= word.text.size(); ++k) {
      s.hidden_letters[w][k] = static_cast<unsigned char>(word.text[k - 1]);
    }
    s.word_place[w] = {s.grid_top + word.row, s.grid_left + word.col, word.direction};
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
  for (int y = s.grid_top; y <= s.grid_bottom; ++y) {
    for (int k = s.grid_left; k <= s.grid_right; ++k) {
      WriteAt(y, 2 * k - 1, std::string(1, static_cast<char>(s.grid[y][k])));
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
