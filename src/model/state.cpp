// The program state's instance, its start values and the CREATE reset.
#include "model/state.h"

namespace model {
namespace {

PuzzleRules start_rules;

}  // namespace

ColumnCell& ColumnCell::operator=(std::string_view text) {
  text_.assign(text.substr(0, 14));
  text_.resize(14, ' ');
  return *this;
}

ProgramState& state() {
  static ProgramState s;
  return s;
}

void SetStartValues() {
  ProgramState& s = state();
  s = ProgramState{};
  s.rules = start_rules;
  s.blank_line = std::string(80, ' ');
  s.found_fg = 0;
  s.plain_fg = 2;
  s.disguise_label = " OFF ";
}

void SetStartRules(const PuzzleRules& rules) { start_rules = rules; }

void EmptyWordLists() {
  ProgramState& s = state();
  s.word_list.fill("");
  s.puzzle_words.fill("");
  s.word_count = 0;
  s.word_letters = 0;
  s.selected_count = 0;
  s.selected_letters = 0;
}

void CreateReset() {
  ProgramState& s = state();
  EmptyWordLists();
  s.file_name = "NEW FILE";
  s.max_word_len = 0;
  s.grid_span = 0;
  s.min_side = 0;
  s.selection_active = 0;
  s.file_saved = 0;
}

}  // namespace model
