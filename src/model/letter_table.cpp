// The letter table. Codes are handed out under a lock and never taken back, so a code
// once seen names the same letter for the rest of the run.
#include "model/letter_table.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>

#include "model/unicode_text.h"
#include "terminal/letter_glyphs.h"

namespace model {
namespace {

struct Table {
  std::mutex lock;
  std::array<std::string, kExtraLetterCount> letters;  // by code - kFirstExtraLetter
  int used = 0;                                        // 0..kExtraLetterCount
  LetterCase shown;                                    // the screens' case
};

// The glyph the screens show for a letter in a case: "" for A to Z in upper case,
// which are their own characters.
std::string GlyphOf(std::string_view letter, const LetterCase& shown) {
  if (!shown.lower && letter.size() == 1) return "";
  return shown.lower ? Lower(letter, shown.rules) : std::string(letter);
}

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

Letter LetterCode(std::string_view cluster) {
  if (cluster.size() == 1 && cluster[0] >= kFirstLetter && cluster[0] <= kLastLetter) {
    return static_cast<Letter>(cluster[0]);
  }
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  auto end = t.letters.begin() + t.used;
  auto found = std::find(t.letters.begin(), end, cluster);
  if (found != end) return static_cast<Letter>(kFirstExtraLetter + (found - t.letters.begin()));
  if (t.used == kExtraLetterCount) return kNoCell;
  t.letters[t.used].assign(cluster);
  const int code = kFirstExtraLetter + t.used++;
  terminal::DefineLetterGlyph(code, GlyphOf(cluster, t.shown));
  return static_cast<Letter>(code);
}

std::string LetterText(Letter code) {
  if (code < kFirstExtraLetter) return std::string(1, static_cast<char>(code));
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  const int slot = code - kFirstExtraLetter;
  return slot < t.used ? t.letters[slot] : "";
}

void ShowLettersIn(const LetterCase& shown) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  t.shown = shown;
  for (char c = kFirstLetter; c <= static_cast<char>(kLastLetter); ++c) {
    terminal::DefineLetterGlyph(c, GlyphOf(std::string_view(&c, 1), shown));
  }
  for (int i = 0; i < t.used; ++i) {
    terminal::DefineLetterGlyph(kFirstExtraLetter + i, GlyphOf(t.letters[i], shown));
  }
}

std::string CodeText(std::string_view word) {
  std::string codes;
  for (Letter code : Spell(word)) codes += static_cast<char>(code);
  return codes;
}

std::string ScreenText(std::string_view text) {
  std::string codes;
  if (!IsValidUtf8(text)) return std::string(text.size(), '?');
  for (const std::string& cluster : Graphemes(text)) {
    const unsigned char first = static_cast<unsigned char>(cluster[0]);
    Letter code = kNoCell;
    if (first < 0x80) {
      codes += first < ' ' || first == 0x7f ? ' ' : static_cast<char>(first);
      continue;
    }
    if (IsOneLetter(cluster) && Columns(cluster) == 1) code = LetterCode(cluster);
    codes += code == kNoCell ? '?' : static_cast<char>(code);
  }
  return codes;
}

int ExtraLettersInUse() {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  return t.used;
}

// A list's words are spelt again for every puzzle: each thread keeps the spellings of
// the words beyond ASCII it has met (codes never change once handed out).
std::vector<Letter> Spell(std::string_view word) {
  std::vector<Letter> codes;
  if (IsAscii(word)) {
    for (char c : word) codes.push_back(LetterCode(std::string_view(&c, 1)));
  } else {
    thread_local std::unordered_map<std::string, std::vector<Letter>> spelt;
    auto [at, fresh] = spelt.try_emplace(std::string(word));
    if (fresh) {
      for (const std::string& cluster : Graphemes(word)) at->second.push_back(LetterCode(cluster));
    }
    codes = at->second;
  }
  if (std::find(codes.begin(), codes.end(), kNoCell) != codes.end()) codes.clear();
  return codes;
}

std::string ShownLetter(Letter code, const LetterCase& shown) {
  return shown.lower ? Lower(LetterText(code), shown.rules) : LetterText(code);
}

std::string ShownWord(std::string_view word, const LetterCase& shown) {
  return shown.lower ? Lower(word, shown.rules) : std::string(word);
}

int LetterCount(std::string_view word) {
  return IsAscii(word) ? static_cast<int>(word.size()) : static_cast<int>(Spell(word).size());
}

}  // namespace model
