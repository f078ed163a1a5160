// Reading clue lists line by line.
#include "model/clue_list.h"

#include <algorithm>

#include "model/sheet_text.h"

namespace model {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of the text, each without its LF or CR LF, passed to take in order;
// blank lines and comments are not passed.
template <class Take>
void ForEachLine(std::string_view text, Take take) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string_view trimmed = TrimBlanks(line);
    if (!trimmed.empty() && !trimmed.starts_with('#')) take(line);
  }
}

// Where the line splits into word and clue: its first TAB, else its first colon.
size_t SplitPoint(std::string_view line) {
  size_t tab = line.find('\t');
  return tab != std::string_view::npos ? tab : line.find(':');
}

// The clue after the split: TABs read as spaces, trimmed; "" when it is blank or not
// printable text.
std::string ClueText(std::string_view rest) {
  std::string clue(TrimBlanks(rest));
  std::replace(clue.begin(), clue.end(), '\t', ' ');
  return IsPrintableText(clue) ? clue : "";
}

}  // namespace

bool IsClueList(std::string_view bytes) {
  bool clues = false;
  ForEachLine(bytes, [&](std::string_view line) {
    clues = clues || SplitPoint(line) != std::string_view::npos;
  });
  return clues;
}

ClueList ReadClueList(std::string_view bytes) {
  ClueList list;
  WordSieve sieve;
  ForEachLine(bytes, [&](std::string_view line) {
    size_t split = SplitPoint(line);
    std::string_view word_part = TrimBlanks(line.substr(0, split));
    std::string clue = split == std::string_view::npos ? "" : ClueText(line.substr(split + 1));
    // A word without a clue is named apart and does not count as read, so that a
    // later line may still give it with one.
    if (!CleanWord(word_part).empty() && clue.empty()) {
      list.without_clue.emplace_back(TrimBlanks(line));
      return;
    }
    std::string word = sieve.Take(word_part.empty() ? line : word_part);
    if (!word.empty()) list.clues.push_back({word, clue});
  });
  list.skipped = sieve.skipped();
  return list;
}

}  // namespace model
