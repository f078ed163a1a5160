// Clue lists: plain text whose lines pair a word with its clue, "WORD<TAB>clue" or
// "WORD: clue", for sheets that give a definition in place of each word. Lines
// starting with '#' and blank lines are skipped; the words follow the word rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/word_rule.h"

namespace model {

// A word of the list and its clue, whole.
struct Clue {
  std::string word;  // 3 to 12 letters A to Z
  std::string text;  // printable UTF-8, trimmed, never empty
};

// What a clue list holds and what reading it left out, each in list order.
struct ClueList {
  std::vector<Clue> clues;                // at most kMaxWords
  SkippedItems skipped;                   // by the word rules (a line without a word whole)
  std::vector<std::string> without_clue;  // trimmed lines whose word has no printable clue
};

// Whether the bytes are a clue list at all: a line that is neither blank nor a comment
// holds a TAB or a colon.
bool IsClueList(std::string_view bytes);

// The clues of a clue list. Lines end in LF or CR LF; a UTF-8 byte order mark at the
// start is skipped. Each line splits on its first TAB, or without one on its first
// colon: the word before (trimmed, upper-cased), the clue after (trimmed, later TABs
// read as spaces, colons kept). A word's repeat and the words past the 60th are
// left out, as in a word file.
ClueList ReadClueList(std::string_view bytes);

}  // namespace model
