// The placement order of a puzzle's words.
#include "model/words.h"

#include <algorithm>

namespace model {

void OrderForPlacement(const TextList& words, int count, HiddenWords& hidden) {
  hidden.count = 0;
  int longest = 0;
  for (int i = 1; i <= count; ++i) longest = std::max(longest, static_cast<int>(words[i].size()));
  for (int len = longest; len >= 1 && hidden.count < count; --len) {
    for (int i = 1; i <= count && hidden.count < count; ++i) {
      if (static_cast<int>(words[i].size()) == len) hidden.words[++hidden.count] = words[i];
    }
  }
  for (int w = 1; w <= hidden.count; ++w) {
    const std::string& word = hidden.words[w];
    for (size_t k = 1; k <= word.size(); ++k) {
      hidden.letters[w][k] = static_cast<unsigned char>(word[k - 1]);
    }
  }
}

}  // namespace model
