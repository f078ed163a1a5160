// Language profiles: reading and checking a profile file, the folder the files live
// in, the known codes and the locale's language. The puzzle form of a word under a
// profile is in puzzle_word.cpp.
#include "model/language.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "model/unicode_text.h"

#if !defined(QUILLORAMA_LANGUAGES_DIR) || !defined(QUILLORAMA_LANGUAGES_SUBDIR)
#error "CMakeLists.txt names the installed profile folder, under the prefix and in it"
#endif

namespace model {
namespace {

constexpr std::string_view kProfileExt = ".lang";
// A damaged table (a lost line, a misplaced decimal point) sums far from 100.
constexpr float kFewestPercent = 95;
constexpr float kMostPercent = 105;

// The blank-separated fields of a line.
std::vector<std::string> Fields(std::string_view line) {
  std::istringstream in{std::string(line)};
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// The rest of a line after its first field, blanks around it off.
std::string Rest(std::string_view line) {
  constexpr std::string_view kBlanks = " \t";
  size_t start = line.find_first_not_of(kBlanks);
  start = line.find_first_of(kBlanks, start);
  start = line.find_first_not_of(kBlanks, start);
  if (start == std::string_view::npos) return "";
  return std::string(line.substr(start, line.find_last_not_of(kBlanks) - start + 1));
}

// A statement's line, kept to name it in a later check.
template <typename T>
struct Numbered {
  T value;
  int line;
};

// The reader of one profile file: the statements as they come, then the checks that
// need the whole file.
struct ProfileReader {
  std::string path;
  LanguageProfile profile;
  std::vector<Numbered<std::string>> letters;  // alphabet letters with their lines
  std::vector<Numbered<LetterFold>> folds;     // folds with their lines
  bool has_case = false;
  bool has_marks = false;

  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw LanguageError(path + ":" + std::to_string(line) + ": " + what);
  }

  // Fails unless text is one letter in NFC.
  void NeedLetter(int line, const std::string& text) const {
    if (Nfc(text) != text || Graphemes(text).size() != 1 || !IsOneLetter(text)) {
      Fail(line, "'" + text + "' is not one letter in NFC");
    }
  }

  void Statement(int line, std::string_view text) {
    std::vector<std::string> f = Fields(text);
    const std::string& key = f[0];
    auto need = [&](size_t count, const char* form) {
      if (f.size() != count) Fail(line, "'" + key + "' takes " + form);
    };
    if (key == "name" || key == "source") {
      std::string rest = Rest(text);
      if (rest.empty()) Fail(line, "'" + key + "' needs a text");
      if (key == "name" && !profile.name.empty()) Fail(line, "a second 'name'");
      std::string& field = key == "name" ? profile.name : profile.source;
      field += (field.empty() ? "" : " ") + rest;
    } else if (key == "case") {
      need(2, "one language code");
      if (has_case) Fail(line, "a second 'case'");
      has_case = true;
      profile.case_rules = f[1];
    } else if (key == "marks") {
      need(2, "'fold' or 'keep'");
      if (f[1] != "fold" && f[1] != "keep") Fail(line, "'marks' takes 'fold' or 'keep'");
      if (has_marks) Fail(line, "a second 'marks'");
      has_marks = true;
      profile.fold_marks = f[1] == "fold";
    } else if (key == "alphabet") {
      need(3, "a letter and its percentage");
      NeedLetter(line, f[1]);
      float percent = 0;
      auto [end, error] = std::from_chars(f[2].data(), f[2].data() + f[2].size(), percent);
      if (error != std::errc() || end != f[2].data() + f[2].size() || !(percent > 0) ||
          percent > 100) {
        Fail(line, "'" + f[2] + "' is no percentage above 0 and up to 100");
      }
      profile.alphabet.push_back({f[1], percent});
      letters.push_back({f[1], line});
    } else if (key == "fold") {
      need(3, "a marked letter and the letters it is written as");
      NeedLetter(line, f[1]);
      folds.push_back({{f[1], f[2]}, line});
    } else {
      Fail(line, "unknown statement '" + key + "'");
    }
  }

  bool InAlphabet(std::string_view letter) const {
    return std::any_of(letters.begin(), letters.end(),
                       [&](const Numbered<std::string>& l) { return l.value == letter; });
  }

  // The checks of the whole file: what is required, repeats, the case of the letters,
  // the fold targets and the frequency total.
  void Finish(int last_line) {
    if (profile.name.empty()) Fail(last_line, "no 'name'");
    if (profile.source.empty()) Fail(last_line, "no 'source' for the frequencies");
    if (letters.empty()) Fail(last_line, "no 'alphabet' letters");
    float total = 0;
    for (size_t k = 0; k < letters.size(); ++k) {
      const Numbered<std::string>& l = letters[k];
      if (Upper(l.value, profile.case_rules) != l.value) {
        Fail(l.line, "'" + l.value + "' is not in upper case");
      }
      for (size_t j = 0; j < k; ++j) {
        if (letters[j].value == l.value) Fail(l.line, "'" + l.value + "' is in the alphabet twice");
      }
      total += profile.alphabet[k].percent;
    }
    for (size_t k = 0; k < folds.size(); ++k) {
      const Numbered<LetterFold>& fold = folds[k];
      if (InAlphabet(fold.value.from)) {
        Fail(fold.line, "'" + fold.value.from + "' is in the alphabet and cannot be folded");
      }
      for (size_t j = 0; j < k; ++j) {
        if (folds[j].value.from == fold.value.from) {
          Fail(fold.line, "'" + fold.value.from + "' is folded twice");
        }
      }
      for (const std::string& letter : Graphemes(fold.value.to)) {
        if (!InAlphabet(letter)) Fail(fold.line, "'" + letter + "' is not in the alphabet");
      }
      profile.folds.push_back(fold.value);
    }
    if (total < kFewestPercent || total > kMostPercent) {
      std::ostringstream sum;
      sum << total;
      Fail(last_line, "the alphabet's frequencies add up to " + sum.str() + ", not about 100");
    }
  }
};

// The whole file's bytes; throws naming the file when it cannot be read.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LanguageError(path + ": cannot be read (" + std::strerror(errno) + ")");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw LanguageError(path + ": cannot be read (" + std::strerror(errno) + ")");
  return bytes.str();
}

}  // namespace

LanguageProfile GenericProfile() {
  LanguageProfile generic;
  generic.name = "generic";
  generic.source = "no table: the filler draws from the list's own letters";
  return generic;
}

LanguageProfile LoadProfile(const std::string& path) {
  ProfileReader reader{path, {}, {}, {}};
  reader.profile.code = std::filesystem::path(path).stem().string();
  std::string text = FileText(path);
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.ends_with('\r')) line.pop_back();
    if (!IsValidUtf8(line)) reader.Fail(number, "not valid UTF-8");
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    reader.Statement(number, line);
  }
  reader.Finish(std::max(number, 1));
  return reader.profile;
}

std::string LanguagesDirBeside(const std::string& program) {
  std::filesystem::path prefix = std::filesystem::path(program).parent_path().parent_path();
  return (prefix / QUILLORAMA_LANGUAGES_SUBDIR).lexically_normal().string();
}

std::string LanguagesDir() {
  const char* data = std::getenv("QUILLORAMA_DATA_DIR");
  if (data && *data) return std::string(data) + "/languages";
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    std::string beside = LanguagesDirBeside(program.string());
    if (std::filesystem::is_directory(beside, error)) return beside;
    // A build tree links its share/quillorama/languages to the source's profiles.
    std::string built = (program.parent_path() / QUILLORAMA_LANGUAGES_SUBDIR).string();
    if (std::filesystem::is_directory(built, error)) return built;
  }
  return QUILLORAMA_LANGUAGES_DIR;
}

std::vector<std::string> KnownLanguages(const std::string& dir) {
  std::error_code error;
  std::vector<std::string> codes;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() == kProfileExt && entry.is_regular_file()) {
      codes.push_back(file.stem().string());
    }
  }
  if (error) throw LanguageError(dir + ": cannot be read (" + error.message() + ")");
  std::sort(codes.begin(), codes.end());
  return codes;
}

std::string KnownLanguagesText(const std::string& dir) {
  std::string text;
  for (const std::string& code : KnownLanguages(dir)) text += (text.empty() ? "" : ", ") + code;
  return text;
}

LanguageProfile ProfileFor(std::string_view code, const std::string& dir) {
  std::vector<std::string> known = KnownLanguages(dir);
  if (std::find(known.begin(), known.end(), code) == known.end()) {
    throw LanguageError("unknown language '" + std::string(code) +
                        "' (known: " + KnownLanguagesText(dir) + ")");
  }
  return LoadProfile(dir + "/" + std::string(code) + std::string(kProfileExt));
}

std::optional<std::string> LocaleLanguage() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string_view locale(value);
    std::string code(locale.substr(0, locale.find_first_of("_.@")));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code.empty() || code == "c" || code == "posix") return std::nullopt;
    return code == "no" ? "nb" : code;
  }
  return std::nullopt;
}

LanguageProfile ProfileForList(const std::vector<std::string>& items, const std::string& dir) {
  std::optional<std::string> code = LocaleLanguage();
  if (code) {
    std::vector<std::string> known = KnownLanguages(dir);
    if (std::find(known.begin(), known.end(), *code) != known.end()) {
      LanguageProfile profile = ProfileFor(*code, dir);
      if (ProfileCovers(profile, items)) return profile;
    }
  }
  return GenericProfile();
}

}  // namespace model
