// The puzzle form of a typed or listed word under a language profile, the refusals
// with their reasons, and whether a profile covers a list.
#include <algorithm>
#include <map>

#include "model/language.h"
#include "model/unicode_text.h"
#include "model/word_rule.h"
#include "model/words.h"

namespace model {
namespace {

PuzzleWord Refused(WordFault fault, std::string detail, std::string script = "") {
  PuzzleWord word;
  word.fault = fault;
  word.detail = std::move(detail);
  word.script = std::move(script);
  return word;
}

// The script most letters of the word are in (of those tied, the one met first),
// ignoring the letters Unicode puts in no script of their own.
std::string MainScript(const std::vector<std::string>& clusters) {
  std::map<std::string_view, int> counts;
  for (const std::string& cluster : clusters) ++counts[ScriptName(cluster)];
  std::string_view main;
  for (const std::string& cluster : clusters) {
    std::string_view script = ScriptName(cluster);
    if (script == "Common" || script == "Inherited") continue;
    if (main.empty() || counts[script] > counts[main]) main = script;
  }
  return std::string(main);
}

bool InAlphabet(const LanguageProfile& profile, std::string_view letter) {
  return std::any_of(profile.alphabet.begin(), profile.alphabet.end(),
                     [&](const AlphabetLetter& a) { return a.letter == letter; });
}

// The letters a puzzle writes one letter as under a profile: its fold, itself when
// the alphabet holds it (or there is no alphabet), its base letter when marks fold;
// empty when the profile has no place for it.
std::vector<std::string> FoldedLetter(const std::string& letter, const LanguageProfile& profile) {
  for (const LetterFold& fold : profile.folds) {
    if (fold.from == letter) return Graphemes(fold.to);
  }
  if (profile.alphabet.empty() || InAlphabet(profile, letter)) return {letter};
  if (profile.fold_marks) {
    std::string base = BaseLetter(letter);
    if (base != letter && InAlphabet(profile, base)) return {base};
  }
  return {};
}

}  // namespace

PuzzleWord ToPuzzleWord(std::string_view item, const LanguageProfile& profile) {
  if (!IsValidUtf8(item)) return Refused(WordFault::kInvalidUtf8, "");
  std::string upper = Nfc(Upper(Nfc(TrimBlanks(item)), profile.case_rules));
  std::vector<std::string> clusters = Graphemes(upper);
  for (const std::string& cluster : clusters) {
    if (!IsOneLetter(cluster)) return Refused(WordFault::kNotALetter, cluster);
    if (Columns(cluster) != 1) return Refused(WordFault::kWideLetter, cluster);
    if (!IsLeftToRight(cluster)) return Refused(WordFault::kRightToLeft, cluster);
  }
  std::string script = MainScript(clusters);
  for (const std::string& cluster : clusters) {
    std::string_view own = ScriptName(cluster);
    if (own != script && own != "Common" && own != "Inherited") {
      return Refused(WordFault::kMixedScripts, cluster, script);
    }
  }
  PuzzleWord word;
  word.script = script;
  for (const std::string& cluster : clusters) {
    std::vector<std::string> folded = FoldedLetter(cluster, profile);
    if (folded.empty()) return Refused(WordFault::kOutsideAlphabet, cluster, script);
    word.letters.insert(word.letters.end(), folded.begin(), folded.end());
  }
  int count = static_cast<int>(word.letters.size());
  if (count < kShortestWord) return Refused(WordFault::kTooShort, std::to_string(count), script);
  if (count > kLongestWord) return Refused(WordFault::kTooLong, std::to_string(count), script);
  for (const std::string& letter : word.letters) word.text += letter;
  return word;
}

std::vector<std::string> PuzzleLetters(std::string_view text, const LanguageProfile& profile) {
  std::vector<std::string> letters;
  if (!IsValidUtf8(text)) return letters;
  for (const std::string& cluster : Graphemes(Nfc(Upper(Nfc(text), profile.case_rules)))) {
    if (!IsOneLetter(cluster) || Columns(cluster) != 1) continue;
    for (std::string& letter : FoldedLetter(cluster, profile)) letters.push_back(std::move(letter));
  }
  return letters;
}

std::string FaultReason(const PuzzleWord& word, const LanguageProfile& profile) {
  const std::string& d = word.detail;
  switch (word.fault) {
    case WordFault::kNone:
      return "";
    case WordFault::kInvalidUtf8:
      return "is not valid UTF-8";
    case WordFault::kNotALetter:
      return d == " " ? "has a blank inside" : "has '" + d + "', which is not a letter";
    case WordFault::kWideLetter:
      return "has " + d + ", a letter two columns wide";
    case WordFault::kRightToLeft:
      return "has " + d + ", a letter written right to left";
    case WordFault::kMixedScripts:
      return "mixes a " + std::string(ScriptName(d)) + " letter (" + d + ") into a " + word.script +
             " word";
    case WordFault::kOutsideAlphabet:
      return "has " + d + ", which is not a letter of " + profile.name;
    case WordFault::kTooShort:
      return "has " + d + (d == "1" ? " letter" : " letters") + ", fewer than " +
             std::to_string(kShortestWord);
    case WordFault::kTooLong:
      return "has " + d + " letters, more than " + std::to_string(kLongestWord);
  }
  return "";
}

// The catch-all for marked letters counts for nothing here: a Spanish list read in a
// German locale keeps its Ñ under the generic profile rather than losing it.
bool ProfileCovers(const LanguageProfile& profile, const std::vector<std::string>& items) {
  LanguageProfile own_letters = profile;
  own_letters.fold_marks = false;
  return std::none_of(items.begin(), items.end(), [&](const std::string& item) {
    return ToPuzzleWord(item, own_letters).fault == WordFault::kOutsideAlphabet;
  });
}

}  // namespace model
