// The saved game's text form: written field by field in a fixed order and read back
// the same way, every field checked, so that a save cut short or changed by hand is
// refused whole rather than half believed.
#include "play/saved_game.h"

#include <charconv>
#include <sstream>

#include "model/directions.h"
#include "model/sizes.h"
#include "model/words.h"

namespace play {
namespace {

constexpr int kSmallestSide = 3;
constexpr int kMostSeconds = 100 * 24 * 3600;
constexpr int kMostHints = 1000000;

// Reads the lines of a text one by one, each split at its first blank into a keyword
// and the rest.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // The next line when it starts with keyword and a blank; its rest in rest.
  bool Take(std::string_view keyword, std::string_view& rest) {
    std::string_view line;
    if (!Next(line)) return false;
    if (!line.starts_with(keyword) || line.size() <= keyword.size() ||
        line[keyword.size()] != ' ') {
      return false;
    }
    rest = line.substr(keyword.size() + 1);
    return true;
  }
  // The next line, which must be exactly line.
  bool TakeExactly(std::string_view expected) {
    std::string_view line;
    return Next(line) && line == expected;
  }
  // Whether nothing follows.
  bool AtEnd() const { return pos_ == text_.size(); }

 private:
  // The next whole line, without its newline; false at the end or on a line cut short.
  bool Next(std::string_view& line) {
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) return false;  // a last line without its end: cut short
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return true;
  }
  std::string_view text_;
  size_t pos_ = 0;
};

// Takes one whole number in low..high off the front of text, with the blank after it.
bool TakeNumber(std::string_view& text, int low, int high, int& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end == first || value < low || value > high) return false;
  text.remove_prefix(static_cast<size_t>(end - first));
  if (!text.empty()) {
    if (text.front() != ' ') return false;
    text.remove_prefix(1);
  }
  return true;
}

// A number in low..high that makes up the whole of text.
bool TakeLastNumber(std::string_view text, int low, int high, int& value) {
  return TakeNumber(text, low, high, value) && text.empty();
}

// Whether text is one or more of the letters A to Z.
bool AllLetters(std::string_view text) {
  for (char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return !text.empty();
}

// Whether each word lies on the grid's own letters, within it, on word cells.
bool WordsFit(const SavedGame& g) {
  for (const SavedWord& w : g.words) {
    const model::Direction& step = model::kDirections[w.direction];
    for (size_t k = 0; k < w.text.size(); ++k) {
      int r = w.row + step.row_step * static_cast<int>(k);
      int c = w.col + step.col_step * static_cast<int>(k);
      if (r < 0 || r >= g.height || c < 0 || c >= g.width) return false;
      if (g.rows[r][c] != w.text[k] || g.marks[r][c] != kWordCell) return false;
    }
  }
  return true;
}

// A grid row: its letters and its cell marks, each as wide as the grid, a letter A to Z
// in each puzzle cell.
bool ReadRow(LineReader& in, const SavedGame& g, std::string& letters, std::string& marks) {
  std::string_view rest;
  if (!in.Take("row", rest)) return false;
  size_t blank = rest.find(' ');
  if (blank == std::string_view::npos) return false;
  letters = rest.substr(0, blank);
  marks = rest.substr(blank + 1);
  if (static_cast<int>(letters.size()) != g.width || marks.size() != letters.size()) return false;
  for (size_t c = 0; c < letters.size(); ++c) {
    bool outside = marks[c] == kOutsideCell;
    if (!outside && marks[c] != kWordCell && marks[c] != kFillerCell) return false;
    if (outside ? letters[c] != kOutsideLetter : !AllLetters(letters.substr(c, 1))) return false;
  }
  return true;
}

// A hidden word: its first cell on the grid, its direction, whether it is found, its
// letters.
bool ReadWord(LineReader& in, const SavedGame& g, SavedWord& w) {
  std::string_view rest;
  int found = 0;
  if (!in.Take("word", rest) || !TakeNumber(rest, 0, g.height - 1, w.row) ||
      !TakeNumber(rest, 0, g.width - 1, w.col) || !TakeNumber(rest, 1, 8, w.direction) ||
      !TakeNumber(rest, 0, 1, found)) {
    return false;
  }
  w.found = found == 1;
  w.text = rest;
  return AllLetters(w.text) && static_cast<int>(w.text.size()) <= model::kLongestWord;
}

// The version line, then the list's name, the grid's size, the rules, the time, the
// hints and the cheat, each in range.
bool ReadHeader(LineReader& in, SavedGame& g) {
  std::string_view rest;
  int cheated = 0;
  if (!in.TakeExactly(kSavedGameVersion) || !in.Take("list", rest)) return false;
  g.list_name = rest;
  if (g.list_name.size() > 8) return false;
  for (char c : g.list_name) {
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) return false;
  }
  if (!in.Take("grid", rest) || !TakeNumber(rest, kSmallestSide, model::kLargestSide, g.width) ||
      !TakeLastNumber(rest, kSmallestSide, model::kLargestSide, g.height) || g.height != g.width) {
    return false;
  }
  if (!in.Take("rules", rest) ||
      !TakeNumber(rest, model::DirectionBit(1), model::kAllDirections, g.rules.directions) ||
      (g.rules.directions & ~model::kAllDirections) != 0 ||
      !TakeLastNumber(rest, 0, 1, g.rules.no_crossings)) {
    return false;
  }
  if (!in.Take("time", rest) || !TakeLastNumber(rest, 0, kMostSeconds, g.seconds)) return false;
  if (!in.Take("hints", rest) || !TakeLastNumber(rest, 0, kMostHints, g.hints)) return false;
  if (!in.Take("cheated", rest) || !TakeLastNumber(rest, 0, 1, cheated)) return false;
  g.cheated = cheated == 1;
  return true;
}

}  // namespace

std::string FormatSavedGame(const SavedGame& g) {
  std::ostringstream out;
  out << kSavedGameVersion << '\n'
      << "list " << g.list_name << '\n'
      << "grid " << g.width << ' ' << g.height << '\n'
      << "rules " << g.rules.directions << ' ' << g.rules.no_crossings << '\n'
      << "time " << g.seconds << '\n'
      << "hints " << g.hints << '\n'
      << "cheated " << (g.cheated ? 1 : 0) << '\n';
  for (size_t r = 0; r < g.rows.size(); ++r)
    out << "row " << g.rows[r] << ' ' << g.marks[r] << '\n';
  out << "words " << g.words.size() << '\n';
  for (const SavedWord& w : g.words) {
    out << "word " << w.row << ' ' << w.col << ' ' << w.direction << ' ' << (w.found ? 1 : 0) << ' '
        << w.text << '\n';
  }
  out << "end\n";
  return out.str();
}

std::optional<SavedGame> ParseSavedGame(std::string_view text) {
  LineReader in(text);
  SavedGame g;
  if (!ReadHeader(in, g)) return std::nullopt;
  g.rows.resize(static_cast<size_t>(g.height));
  g.marks.resize(static_cast<size_t>(g.height));
  for (int r = 0; r < g.height; ++r) {
    if (!ReadRow(in, g, g.rows[r], g.marks[r])) return std::nullopt;
  }
  std::string_view rest;
  int count = 0;
  if (!in.Take("words", rest) || !TakeLastNumber(rest, 1, model::kMaxWords, count)) {
    return std::nullopt;
  }
  g.words.resize(static_cast<size_t>(count));
  for (SavedWord& w : g.words) {
    if (!ReadWord(in, g, w)) return std::nullopt;
  }
  if (!in.TakeExactly("end") || !in.AtEnd() || !WordsFit(g)) return std::nullopt;
  return g;
}

}  // namespace play
