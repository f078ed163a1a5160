// The puzzle state's instance, its start values and the CREATE reset.
#include "model/state.h"

#include "model/list_language.h"

namespace model {
namespace {

PuzzleRules start_rules;
LanguageChoice start_language;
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
  s.language = start_language;
  s.letter_case.lower = start_language.lowercase;
  // The command line's language reads every list, also one made on screen.
  if (!start_language.code.empty()) {
    try {
      s.profile = ProfileFor(start_language.code, LanguagesDir());
      s.filler = FillerFor(*s.profile, {});
      s.letter_case.rules = s.profile->case_rules;
    } catch (const LanguageError&) {
      s.profile.reset();  // a load names the damaged file
    }
  }
  ShowLettersIn(s.letter_case);
  s.outline = start_outline;
  s.disguise_label = " OFF ";
}

void SetStartLanguage(const LanguageChoice& choice) { start_language = choice; }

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
