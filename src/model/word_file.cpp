// Reading and writing the word file format, listed names, and loading a list.
#include "model/word_file.h"

#include <algorithm>

#include "model/letter_table.h"
#include "model/list_language.h"
#include "model/sizes.h"
#include "model/word_rule.h"
#include "terminal/text.h"

namespace model {
namespace {

constexpr char kEndOfFile = 26;
constexpr char kQuote = '"';
constexpr char kCr = 13;
constexpr char kLf = 10;

// A cursor over the bytes of a file that stops at byte 26 and steps over NULs.
struct Bytes {
  std::string_view text;
  size_t pos = 0;

  void SkipNuls() {
    while (pos < text.size() && text[pos] == '\0') ++pos;
  }
  bool AtEnd() {
    SkipNuls();
    return pos >= text.size();
  }
  // The next byte, which must not be at the end.
  char Peek() {
    SkipNuls();
    return text[pos];
  }
  char Take() {
    char c = Peek();
    ++pos;
    return c;
  }
};

// Consumes the comma or line end (CR, LF or CR LF) that ends an item.
void TakeDelimiter(Bytes& in) {
  if (in.AtEnd()) return;
  char c = in.Peek();
  if (c != ',' && c != kCr && c != kLf) return;
  in.Take();
  if (c == kCr && !in.AtEnd() && in.Peek() == kLf) in.Take();
}

// Reads a quoted item from just after its opening quote.
std::string QuotedItem(Bytes& in) {
  std::string item;
  while (!in.AtEnd()) {
    char c = in.Take();
    if (c == kQuote) break;
    item += c;
  }
  while (!in.AtEnd() && (in.Peek() == ' ' || in.Peek() == '\t')) in.Take();
  TakeDelimiter(in);
  return item;
}

// Reads an unquoted item up to its comma or line end, so that lists typed with
// line feeds alone read one word a line.
std::string PlainItem(Bytes& in) {
  std::string item;
  while (!in.AtEnd()) {
    char c = in.Peek();
    if (c == ',' || c == kCr || c == kLf) break;
    item += in.Take();
  }
  TakeDelimiter(in);
  return std::string(terminal::TrimRight(item));
}

// Reads the next item, or returns false at the end of the file.
bool NextItem(Bytes& in, std::string& item) {
  while (!in.AtEnd() && (in.Peek() == ' ' || in.Peek() == '\t' || in.Peek() == kLf)) in.Take();
  if (in.AtEnd()) return false;
  if (in.Peek() == kQuote) {
    in.Take();
    item = QuotedItem(in);
  } else {
    item = PlainItem(in);
  }
  return true;
}

// A cursor over the file's bytes up to its first byte 26, past the byte order mark
// that editors writing UTF-8 or UTF-16 may put first (the NULs of UTF-16 text are
// stepped over like any other).
Bytes FileBytes(std::string_view bytes) {
  for (std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
    if (bytes.starts_with(mark)) {
      bytes.remove_prefix(mark.size());
      break;
    }
  }
  return Bytes{bytes.substr(0, bytes.find(kEndOfFile))};
}

}  // namespace

std::vector<std::string> ReadItems(std::string_view bytes) {
  Bytes in = FileBytes(bytes);
  std::vector<std::string> items;
  for (std::string item; NextItem(in, item);) items.push_back(item);
  return items;
}

std::vector<std::string> ReadWords(std::string_view bytes, SkippedItems* skipped,
                                   const LanguageProfile* profile) {
  Bytes in = FileBytes(bytes);
  std::vector<std::string> words;
  WordSieve sieve(profile);
  for (std::string item; NextItem(in, item);) {
    if (std::string word = sieve.Take(item); !word.empty()) words.push_back(std::move(word));
  }
  if (skipped) *skipped = sieve.skipped();
  return words;
}

std::vector<std::string> ReadWordsAs(std::string_view bytes, SkippedItems* skipped) {
  ProgramState& s = state();
  s.profile = ListProfile(ReadItems(bytes), s.language.code);
  std::vector<std::string> words = ReadWords(bytes, skipped, s.profile ? &*s.profile : nullptr);
  s.filler = s.profile ? FillerFor(*s.profile, words) : FillerAlphabet{};
  s.letter_case.rules = s.profile ? s.profile->case_rules : "";
  ShowLettersIn(s.letter_case);
  return words;
}

std::string WordFileBytes(const TextList& list, int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += "\"" + list[i] + "\"\r\n";
  return bytes;
}

std::string ListedName(std::string_view base_name) {
  if (base_name.empty() || base_name.size() > kNameWidth) return "";
  std::string field;
  for (char c : base_name) {
    c = terminal::UpperChar(c);
    if ((c < 'A' || c > 'Z') && (c < '0' || c > '9')) return "";
    field += c;
  }
  field.resize(kNameWidth, ' ');
  return field;
}

std::string WordFilePath(std::string_view name) {
  return std::string(terminal::TrimRight(name)) + "." + std::string(kWordFileExt);
}

SkippedItems LoadWords(std::string_view bytes) {
  SkippedItems skipped;
  std::vector<std::string> words = ReadWordsAs(bytes, &skipped);
  ProgramState& s = state();
  EmptyWordLists();
  s.max_word_len = 0;
  for (const std::string& word : words) {
    ++s.word_count;
    s.word_list[s.word_count] = word;
    s.puzzle_words[s.word_count] = word;
    const int len = LetterCount(word);
    s.max_word_len = std::max(s.max_word_len, len);
    s.selected_letters += len;
  }
  s.selected_count = s.word_count;
  s.selection_active = 0;
  s.word_letters = s.selected_letters;
  s.list_changed = 0;
  ComputeSizes();
  return skipped;
}

}  // namespace model
