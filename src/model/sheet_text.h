// The texts a teacher puts on a sheet (its title, its instructions, a clue): printable
// UTF-8 on one line, and for the title and the instructions a length that fits.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The most characters a title or an instruction text may have.
constexpr int kLongestSheetText = 80;

// Whether text is UTF-8 of printable characters alone: no control or format
// characters, no line or paragraph separators, nothing unassigned.
bool IsPrintableText(std::string_view text);

// How many characters the printable text holds, counted once composed (an accented
// letter typed as a letter and its accent counts once).
int CharacterCount(std::string_view text);

// "" when text may be a sheet's title or instructions; otherwise why not, worded to
// follow the option's name ("--title" + " is 93 characters long; ...").
std::string SheetTextError(std::string_view text);

}  // namespace model
