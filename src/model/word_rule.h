// The word rules every list is read by: which items are words (3 to 12 letters A to
// Z once trimmed and upper-cased), and the sieve that keeps a list's words in order,
// leaving out what is no word, the repeats and the words past the 60th.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace model {

// The item without the blanks and line ends around it.
std::string_view TrimBlanks(std::string_view item);

// The trimmed item upper-cased when it is a word of 3 to 12 letters A to Z; "" when it
// is not.
std::string CleanWord(std::string_view trimmed);

// What reading a list left out, each kind in list order: the items that are not 3 to
// 12 letters A to Z (trimmed, as they stand), and upper-cased, the repeats of an
// earlier word and the words after the 60th. Blank items are not counted.
struct SkippedItems {
  std::vector<std::string> not_words;   // items that are no word
  std::vector<std::string> reasons;     // why each of not_words is none; "" for A to Z
  std::vector<std::string> repeats;     // words read before
  std::vector<std::string> past_limit;  // words beyond kMaxWords
};

struct LanguageProfile;

// Takes a list's items in order and keeps the words the rules allow: 3 to 12 letters
// A to Z, or with a profile, the puzzle forms of its letters.
class WordSieve {
 public:
  WordSieve() = default;
  explicit WordSieve(const LanguageProfile* profile) : profile_(profile) {}

  // The item's word when it is kept; "" when it is blank or left out, which skipped()
  // then notes.
  std::string Take(std::string_view item);

  const SkippedItems& skipped() const { return skipped_; }

 private:
  const LanguageProfile* profile_ = nullptr;  // none: A to Z alone
  SkippedItems skipped_;                      // what was left out so far
  std::unordered_set<std::string> seen_;      // every word read, kept or past the limit
  int kept_ = 0;                              // words kept, 0..kMaxWords
};

}  // namespace model
