// The word rules: trimming, the letters and lengths a word may have, and the sieve
// over a list's items.
#include "model/word_rule.h"

#include "model/language.h"
#include "model/state.h"
#include "model/words.h"
#include "terminal/text.h"

namespace model {
std::string_view TrimBlanks(std::string_view item) {
  constexpr std::string_view kBlanks = " \t\r\n";
  size_t first = item.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  return item.substr(first, item.find_last_not_of(kBlanks) - first + 1);
}

std::string CleanWord(std::string_view trimmed) {
  if (trimmed.size() < static_cast<size_t>(kShortestWord) ||
      trimmed.size() > static_cast<size_t>(kLongestWord))
    return "";
  std::string word;
  for (char c : trimmed) {
    c = terminal::UpperChar(c);
    if (c < 'A' || c > 'Z') return "";
    word += c;
  }
  return word;
}

std::string WordSieve::Take(std::string_view item) {
  std::string_view trimmed = TrimBlanks(item);
  if (trimmed.empty()) return "";
  std::string word;
  std::string reason;
  if (profile_) {
    PuzzleWord puzzle_word = ToPuzzleWord(trimmed, *profile_);
    word = puzzle_word.text;
    reason = FaultReason(puzzle_word, *profile_);
  } else {
    word = CleanWord(trimmed);
  }
  if (word.empty()) {
    skipped_.not_words.emplace_back(trimmed);
    skipped_.reasons.push_back(reason);
  } else if (!seen_.insert(word).second) {
    skipped_.repeats.push_back(word);
  } else if (kept_ == kMaxWords) {
    skipped_.past_limit.push_back(word);
  } else {
    ++kept_;
    return word;
  }
  return "";
}

}  // namespace model
