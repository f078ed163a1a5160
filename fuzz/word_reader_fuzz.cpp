// Fuzzes the word file reader: any bytes give items without fault, and the words
// cleaned from them are valid, distinct, at most 60, and read back unchanged from
// the bytes they are stored as.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/state.h"
#include "model/word_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  model::ReadItems(bytes);
  std::vector<std::string> words = model::ReadWords(bytes);
  if (words.size() > model::kMaxWords) __builtin_trap();
  model::TextList list;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.size() < 3 || w.size() > 12) __builtin_trap();
    for (char c : w) {
      if (c < 'A' || c > 'Z') __builtin_trap();
    }
    for (size_t j = 0; j < i; ++j) {
      if (words[j] == w) __builtin_trap();
    }
    list[i + 1] = w;
  }
  if (model::ReadWords(model::WordFileBytes(list, static_cast<int>(words.size()))) != words) {
    __builtin_trap();
  }
  return 0;
}
