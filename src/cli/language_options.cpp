// The letter and language checks of the command line.
#include "cli/language_options.h"

#include <algorithm>
#include <vector>

#include "model/language.h"
#include "model/unicode_text.h"

namespace cli {

std::string MessageRefusal(std::string_view text) {
  const std::string kRefusal = " may hold only letters, spaces and punctuation";
  if (!model::IsValidUtf8(text)) return kRefusal;
  bool letter = false;
  for (const std::string& cluster : model::Graphemes(text)) {
    const char c = cluster[0];
    bool alpha = model::IsOneLetter(cluster) && model::Columns(cluster) == 1;
    bool mark = cluster.size() == 1 && c > ' ' && c < 127 && !(c >= '0' && c <= '9');
    if (!alpha && !mark && cluster != " ") return kRefusal;
    letter = letter || alpha;
  }
  return letter ? "" : " needs at least one letter";
}

// A folder that cannot be read knows no code, and says why.
std::string LanguageRefusal(std::string_view code) {
  const std::string dir = model::LanguagesDir();
  try {
    std::vector<std::string> known = model::KnownLanguages(dir);
    if (std::find(known.begin(), known.end(), code) != known.end()) return "";
    return ": unknown language '" + std::string(code) +
           "' (known: " + model::KnownLanguagesText(dir) + ")";
  } catch (const model::LanguageError& error) {
    return ": unknown language '" + std::string(code) + "' (" + error.what() + ")";
  }
}

}  // namespace cli
