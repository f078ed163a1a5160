// The random selection of a puzzle's words and the sort of a text list.
#include "model/selection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "model/letter_table.h"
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

// A list of ASCII words sorts byte by byte as ever; any other by its sort keys,
// each made once.
void SortWords(TextList& list, int n) {
  bool ascii = true;
  for (int i = 1; i <= n; ++i) ascii = ascii && IsAscii(list[i]);
  std::array<std::string, kListSize> keys;
  for (int i = 1; i <= n; ++i) keys[i] = ascii ? std::string() : SortKey(list[i]);
  const TextList& by = ascii ? list : keys;
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 1; i < n; ++i) {
      if (by[i] > by[i + 1]) {
        std::swap(list[i], list[i + 1]);
        if (!ascii) std::swap(keys[i], keys[i + 1]);
        exchanged = true;
      }
    }
  }
}

}  // namespace model
