// The random selection of a puzzle's words and the sort of a text list.
#include "model/selection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "model/sizes.h"
#include "model/unicode_text.h"

namespace model {

void DrawRandomSelection(ProgramState& s, int count, console::RandomSource& random) {
  std::array<int, kListSize + 1> pool{};
  std::array<int, kListSize + 1> chosen{};
  s.selected_count = count;
  s.selected_letters = 0;
  s.max_word_len = 0;
  for (int k = 1; k <= s.word_count; ++k) pool[k] = k;
  int remaining = s.word_count;
  for (int i = 1; i <= count; ++i) {
    double u = random.Next();
    int j = std::min(static_cast<int>(std::floor(u * remaining)) + 1, remaining);
    chosen[i] = pool[j];
    std::swap(pool[j], pool[remaining]);
    --remaining;
  }
  for (int i = 1; i <= count; ++i) {
    const std::string& word = s.word_list[chosen[i]];
    s.puzzle_words[i] = word;
    const int len = LetterCount(word);
    s.max_word_len = std::max(s.max_word_len, len);
    s.selected_letters += len;
  }
  for (int i = s.selected_count + 1; i < kListSize; ++i) s.puzzle_words[i].clear();
  s.selection_active = 1;
  ComputeSizes(s);
}

void SortWords(TextList& list, int n) {
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 1; i < n; ++i) {
      if (SortsBefore(list[i + 1], list[i])) {
        std::swap(list[i], list[i + 1]);
        exchanged = true;
      }
    }
  }
}

}  // namespace model
