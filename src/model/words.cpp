// The placement order of a puzzle's words.
#include "model/words.h"

#include <algorithm>

#include "model/letter_table.h"

namespace model {

void OrderForPlacement(const TextList& words, int count, HiddenWords& hidden) {
  hidden.count = 0;
  std::array<std::vector<Letter>, kListSize> spelt;
  int longest = 0;
  for (int i = 1; i <= count; ++i) {
    spelt[i] = Spell(words[i]);
    longest = std::max(longest, static_cast<int>(spelt[i].size()));
  }
  for (int len = longest; len >= 1 && hidden.count < count; --len) {
    for (int i = 1; i <= count && hidden.count < count; ++i) {
      if (static_cast<int>(spelt[i].size()) != len) continue;
      const int w = ++hidden.count;
      hidden.words[w] = words[i];
      hidden.lengths[w] = len;
      for (int k = 1; k <= len; ++k) hidden.letters[w][k] = spelt[i][k - 1];
    }
  }
}

}  // namespace model
