// Word lists: the text list every list of the program is kept in, and the hidden
// words of a puzzle in placement order with their letters.
#pragma once

#include <array>
#include <string>

namespace model {

// A text list: entries 0..61, entry 0 never holds a word, at most 60 words.
constexpr int kListSize = 62;
constexpr int kMaxWords = 60;
using TextList = std::array<std::string, kListSize>;

// The shortest and the longest word a list may hold, in letters.
constexpr int kShortestWord = 3;
constexpr int kLongestWord = 12;

// A puzzle's words in placement order, entries 1..count, each with its letter codes
// (model/letters.h) and its length in letters.
struct HiddenWords {
  TextList words;                                                      // longest first
  std::array<std::array<int, kLongestWord + 2>, kListSize> letters{};  // codes, 1..length
  std::array<int, kListSize> lengths{};                                // letters, 0..12
  int count = 0;                                                       // 0..kMaxWords
};

// Puts the hidden words of a puzzle's words (entries 1..count) into hidden: longest
// first (in letters), words of one length in the order given.
void OrderForPlacement(const TextList& words, int count, HiddenWords& hidden);

}  // namespace model
