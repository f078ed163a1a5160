// The sheet options of a batch run: checks, the PDF style and the shaped text layout.
#include "batch/sheet_options.h"

#include <algorithm>

#include "model/puzzle_text.h"
#include "model/sheet_text.h"
#include "model/state.h"
#include "sheets/sheet_library.h"
#include "terminal/text.h"

namespace batch {
namespace {

// The text layout's width, and the indent of its word list.
constexpr int kLineWidth = 80;
constexpr int kListIndent = 14;

// The clue of word among clues, or "".
std::string ClueOf(const std::vector<model::Clue>& clues, const std::string& word) {
  auto found = std::find_if(clues.begin(), clues.end(),
                            [&](const model::Clue& clue) { return clue.word == word; });
  return found == clues.end() ? "" : found->text;
}

// The bytes of text's first count characters (UTF-8 code points).
size_t BytesOf(const std::string& text, int count) {
  size_t at = 0;
  for (int seen = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (seen++ == count) break;
  }
  return at;
}

// Text as lines of at most width characters, broken at blanks; a run longer than a
// line is broken where the line ends. Nothing is cut off.
std::vector<std::string> Wrapped(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string rest(terminal::TrimRight(text));
  while (model::CharacterCount(rest) > width) {
    size_t limit = BytesOf(rest, width);
    size_t blank = rest.rfind(' ', limit);
    size_t cut = blank == std::string::npos || blank == 0 ? limit : blank;
    lines.push_back(rest.substr(0, cut));
    rest.erase(0, cut);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  }
  lines.push_back(rest);
  return lines;
}

// Appends item as wrapped list lines: the first behind the indent and its number,
// the rest under the item's text.
void AddNumbered(std::vector<std::string>& lines, int number, const std::string& item) {
  const std::string prefix = std::to_string(number) + ". ";
  const int width = kLineWidth - kListIndent - static_cast<int>(prefix.size());
  bool first = true;
  for (const std::string& part : Wrapped(item, width)) {
    lines.push_back(std::string(kListIndent, ' ') +
                    (first ? prefix : std::string(prefix.size(), ' ')) + part);
    first = false;
  }
}

// The words of the puzzle in four columns, down the first, then the next.
void AddWords(std::vector<std::string>& lines, const model::ProgramState& s) {
  const int rows = model::ListRows(s.selected_count, 4);
  for (int i = 1; i <= rows; ++i) {
    std::string line(kListIndent, ' ');
    for (int column = 0; column < 4; ++column) {
      int index = column * rows + i;
      model::ColumnCell cell;
      cell = index <= s.selected_count ? std::string_view(s.puzzle_words[index]) : " ";
      line += cell.str();
    }
    lines.push_back(line);
  }
}

}  // namespace

std::string SheetOptionsProblem(const BatchOptions& options, bool clue_list,
                                const model::ClueList& clues) {
  if (options.clues && clues.clues.empty()) {
    return "--clues needs a clue list, but " + options.puzzle +
           (clue_list ? " gives no word a clue" : " holds words alone") +
           "; write each line as WORD<TAB>clue or WORD: clue";
  }
  if (!options.font.empty()) {
    std::string problem = sheets::Sheets().SheetFontProblem(options.font.c_str());
    if (!problem.empty()) {
      return "--font " + options.font + ": fontconfig has no such family (it gives " + problem +
             ")";
    }
  }
  return "";
}

sheets::SheetStyle SheetStyleOf(const BatchOptions& options, const model::ClueList& clues) {
  sheets::SheetStyle style;
  style.title = options.title;
  style.instructions = options.instructions;
  style.family = options.font;
  style.no_bank = options.no_bank;
  if (options.clues) style.clues = clues.clues;
  style.message = options.message;
  style.per_page = options.per_page;
  return style;
}

std::string PerPageProblem(const BatchOptions& options, int side) {
  return "--per-page " + std::to_string(options.per_page) + " has no room for a grid of side " +
         std::to_string(side) + "; use a smaller --side or fewer puzzles a page";
}

std::vector<std::string> ShapedTextLines(const BatchOptions& options, const model::ProgramState& s,
                                         const std::vector<model::Clue>& clues) {
  std::vector<std::string> lines = model::TextFileLines(s);
  if (!options.title.empty()) {
    const int length = model::CharacterCount(options.title);
    lines[0] = std::string(std::max(0, (kLineWidth - length) / 2), ' ') + options.title;
  }
  // The word list follows the count line and its blank line.
  auto count_line = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("WORDS TO FIND") != std::string::npos;
  });
  if (count_line != lines.end() && (options.no_bank || options.clues)) {
    lines.erase(count_line + 2, lines.end());
    if (options.no_bank) lines.pop_back();
    for (int i = 1; !options.no_bank && i <= s.selected_count; ++i) {
      AddNumbered(lines, i, ClueOf(clues, s.puzzle_words[i]));
    }
  }
  if (!options.message.empty()) {
    lines.push_back(std::string(kListIndent, ' '));
    lines.push_back(std::string(kListIndent, ' ') +
                    "The leftover letters spell a hidden message: " + std::string(20, '_'));
  }
  return lines;
}

std::vector<std::string> ShapedKeyLines(const BatchOptions& options, const model::ProgramState& s,
                                        const std::vector<model::Clue>& clues) {
  std::vector<std::string> lines;
  if (!options.clues && !options.no_bank) return lines;
  lines.push_back(std::string(kListIndent, ' '));
  if (options.clues) {
    for (int i = 1; i <= s.selected_count; ++i) {
      const std::string& word = s.puzzle_words[i];
      AddNumbered(lines, i, word + " - " + ClueOf(clues, word));
    }
  } else {
    AddWords(lines, s);
  }
  return lines;
}

}  // namespace batch
