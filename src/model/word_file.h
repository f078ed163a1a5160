// The word file format: the item reader, the cleaning of items into words, the
// bytes a list is stored as, the names word files are listed by, and a list's bytes
// loaded into the program state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/state.h"
#include "model/word_rule.h"

namespace model {

// The extension of word files, without its dot.
constexpr std::string_view kWordFileExt = "Q_R";

// The items of a word file as the reader sees them: a byte order mark (UTF-8 or
// UTF-16) at the start is skipped, byte 26 ends the file, NUL bytes are ignored,
// blanks before an item are skipped, a quoted item runs to its closing quote (commas
// and line ends included), any other item runs to a comma or a line end (CR, LF or
// CR LF) and loses its trailing spaces.
std::vector<std::string> ReadItems(std::string_view bytes);

// The words of a word file: each item trimmed and upper-cased, kept when it is 3
// to 12 letters A to Z and not a repeat of an earlier word, up to the 60th word.
// What was left out goes to skipped when it is given.
// With a profile, the items are read as words of its language (model/language.h).
std::vector<std::string> ReadWords(std::string_view bytes, SkippedItems* skipped = nullptr,
                                   const LanguageProfile* profile = nullptr);

// The words of a word file read under the profile the list takes (model/list_language.h),
// which, with its filler and case rules, becomes the program state's. Throws
// LanguageError when the profile cannot be had.
std::vector<std::string> ReadWordsAs(std::string_view bytes, SkippedItems* skipped);

// The bytes of a word file holding entries 1..count of list: one record of quote,
// word, quote, CR, LF per word and nothing else.
std::string WordFileBytes(const TextList& list, int count);

// The width of a listed name: a base name of up to 8 characters.
constexpr int kNameWidth = 8;

// The 8-character listing field of a base name as found on disk: upper case,
// padded with spaces; "" when the name cannot be listed (empty, longer than 8
// characters, or holding anything but letters and digits).
std::string ListedName(std::string_view base_name);

// The file name of a word file: name without its trailing spaces, then ".Q_R".
std::string WordFilePath(std::string_view name);

// Replaces both word lists with the words of a word file's bytes, as a load does:
// counts and totals, selection_active and list_changed 0, the size figures. Returns
// what the list left out.
SkippedItems LoadWords(std::string_view bytes);

}  // namespace model
