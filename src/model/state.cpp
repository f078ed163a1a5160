// The puzzle state's instance, its start values and the CREATE reset.
#include "model/state.h"

namespace model {
namespace {

PuzzleRules start_rules;
GridOutline start_outline;

}  // namespace

ProgramState& state() {
  static ProgramState s;
  return s;
}

void SetStartValues() {
  ProgramState& s = state();
  s = ProgramState{};
  s.rules = start_rules;
  s.outline = start_outline;
  s.disguise_label = " OFF ";
}

void SetStartRules(const PuzzleRules& rules) { start_rules = rules; }

void SetStartOutline(const GridOutline& outline) { start_outline = outline; }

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
}

}  // namespace model
