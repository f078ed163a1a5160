// The checks of the options that take letters and languages: --message, which takes
// the letters of any alphabet, and --language, which takes the code of an installed
// profile.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// "" when text may be a message (letters, blanks and ASCII punctuation, at least one
// letter), else the end of the usage error (" may hold only letters, ...").
std::string MessageRefusal(std::string_view text);

// "" when code names an installed profile, else the end of the usage error, naming
// the known codes (": unknown language 'xx' (known: cs, da, ...)").
std::string LanguageRefusal(std::string_view code);

}  // namespace cli
