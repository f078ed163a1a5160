// A list's profile and its filler alphabet.
#include "model/list_language.h"

#include <algorithm>

#include "model/letter_table.h"
#include "model/state.h"
#include "model/unicode_text.h"

namespace model {

std::optional<LanguageProfile> ListProfile(const std::vector<std::string>& items,
                                           const std::string& code) {
  if (!code.empty()) return ProfileFor(code, LanguagesDir());
  if (std::all_of(items.begin(), items.end(), [](const std::string& i) { return IsAscii(i); })) {
    return std::nullopt;
  }
  return ProfileForList(items, LanguagesDir());
}

FillerAlphabet FillerFor(const LanguageProfile& profile, const std::vector<std::string>& words) {
  std::vector<Letter> letters;
  std::vector<double> shares;
  for (const AlphabetLetter& a : profile.alphabet) {
    letters.push_back(LetterCode(a.letter));
    shares.push_back(a.percent);
  }
  if (profile.alphabet.empty()) {
    std::vector<std::string> own;
    for (const std::string& word : words) {
      for (const std::string& letter : Graphemes(word)) {
        if (std::find(own.begin(), own.end(), letter) == own.end()) own.push_back(letter);
      }
    }
    const bool latin = !own.empty() && ScriptName(own.front()) == "Latin";
    if (latin) {
      for (char c = 'A'; c <= 'Z'; ++c) letters.push_back(static_cast<Letter>(c));
    }
    for (const std::string& letter : own) {
      Letter code = LetterCode(letter);
      if (std::find(letters.begin(), letters.end(), code) == letters.end()) letters.push_back(code);
    }
    shares.assign(letters.size(), 1.0);
  }
  letters.erase(std::remove(letters.begin(), letters.end(), kNoCell), letters.end());
  shares.resize(letters.size());
  return MakeFillerAlphabet(letters, shares);
}

PuzzleWord TypedWord(std::string_view typed) {
  ProgramState& s = state();
  if (!s.profile && IsAscii(typed)) {
    PuzzleWord word;
    word.text = typed;
    return word;
  }
  if (!s.profile) {
    try {
      s.profile = ListProfile({std::string(typed)}, s.language.code);
    } catch (const LanguageError&) {
      s.profile = GenericProfile();
    }
    s.letter_case.rules = s.profile->case_rules;
    ShowLettersIn(s.letter_case);
  }
  return ToPuzzleWord(typed, *s.profile);
}

}  // namespace model
