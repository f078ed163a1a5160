// A word list's language: which profile reads its items (the command line's, none for
// a list of ASCII items alone, else the locale's or the generic one), and the
// alphabet its filler draws from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/filler.h"
#include "model/language.h"

namespace model {

// The profile a list's items are read by: code's when code is given, none when every
// item is ASCII (the list keeps today's puzzles, whatever the locale), else the
// locale's when it covers the items, else the generic one. Throws LanguageError for
// an unknown code or a profile file that cannot be read.
std::optional<LanguageProfile> ListProfile(const std::vector<std::string>& items,
                                           const std::string& code);

// The filler of a list's words under a profile: the profile's alphabet by its shares;
// for the generic profile A to Z and the words' other letters (a Latin list) or the
// words' own letters, all alike.
FillerAlphabet FillerFor(const LanguageProfile& profile, const std::vector<std::string>& words);

// The puzzle form of a word typed into the open list. A list without a profile keeps
// an ASCII word as typed; a word beyond ASCII gives it the profile a list of that word
// would take (the command line's language, the locale's, else the generic one).
PuzzleWord TypedWord(std::string_view typed);

}  // namespace model
