// Language profiles: the alphabet a puzzle in a language is drawn from (with its letter
// frequencies), its case rules and its accent policy, read from one small text file a
// language; where those files live, which one the locale asks for; and the puzzle form
// of a typed or listed word under a profile, or why the word cannot be one.
//
// A profile file is UTF-8 text, one statement a line; blank lines and lines starting
// with '#' are comments. Fields are separated by blanks.
//   name NAME...          the language's name in English ("German"); once
//   source TEXT...        the public source of the frequency table; once or more
//   case LANG             the language whose case rules apply ("tr", "el"); at most
//                         once; without it, Unicode's default rules
//   alphabet LETTER PCT   one letter the grid and filler may hold, in upper case, and
//                         its frequency in that language's text, in percent; the
//                         filler draws in the order of these lines
//   fold LETTER LETTERS   a marked letter and the alphabet letters a puzzle writes it as
//                         (Á A, ß SS, Œ OE)
//   marks fold|keep       whether any other letter made of an alphabet letter and
//                         combining marks is written as that letter (fold) or refused
//                         (keep, the default); at most once
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// A profile file that cannot be read or says something wrong; the message names the
// file and, for a wrong statement, its line ("…/de.lang:12: ...").
class LanguageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One letter of an alphabet and how often it occurs.
struct AlphabetLetter {
  std::string letter;  // one grapheme cluster, NFC, upper case
  float percent = 0;   // 0 < percent <= 100, of the letters of running text
};

// A marked letter and how a puzzle writes it.
struct LetterFold {
  std::string from;  // one grapheme cluster, NFC, upper case, not in the alphabet
  std::string to;    // one or more alphabet letters
};

struct LanguageProfile {
  std::string code;                      // the file's base name ("de"); "" for generic
  std::string name;                      // "German"; "generic" for the generic profile
  std::string source;                    // where the frequencies come from
  std::string case_rules;                // ICU language of the case rules; "" default
  std::vector<AlphabetLetter> alphabet;  // in file order; empty: any letter (generic)
  std::vector<LetterFold> folds;         // in file order
  bool fold_marks = false;               // other marked letters lose their marks
};

// The profile of a list no profile covers: every letter kept as typed, upper-cased by
// Unicode's default rules.
LanguageProfile GenericProfile();

// Reads and checks one profile file; throws LanguageError.
LanguageProfile LoadProfile(const std::string& path);

// The folder of the profile files: $QUILLORAMA_DATA_DIR/languages when that variable
// is set, else the installed folder beside the running program when there is one,
// else the build tree's share/quillorama/languages beside a program run from a build
// tree, else the configured prefix's.
std::string LanguagesDir();

// The installed profile folder under the prefix a program runs from
// ("/usr/games/quillorama" gives "/usr/share/quillorama/languages").
std::string LanguagesDirBeside(const std::string& program);

// The codes of the profiles in a folder (the base names of its .lang files), sorted.
std::vector<std::string> KnownLanguages(const std::string& dir);

// The known codes for a message: "cs, da, de, ...".
std::string KnownLanguagesText(const std::string& dir);

// The profile for a code from a folder; throws LanguageError for an unknown code
// (naming the known ones) or a damaged file.
LanguageProfile ProfileFor(std::string_view code, const std::string& dir);

// The language code the locale asks for, from the first of LC_ALL, LC_CTYPE and LANG
// that is set and not empty ("de_AT.UTF-8" gives "de", legacy "no" gives "nb");
// nullopt for C, POSIX or no setting.
std::optional<std::string> LocaleLanguage();

// Why a word has no puzzle form.
enum class WordFault {
  kNone,
  kInvalidUtf8,      // the item's bytes are not UTF-8
  kNotALetter,       // a digit, a sign, a blank inside
  kWideLetter,       // a letter two terminal columns wide (CJK, kana)
  kRightToLeft,      // a letter of a right-to-left script
  kMixedScripts,     // letters of two scripts, such as a Cyrillic Р in a Latin word
  kOutsideAlphabet,  // a letter the profile's alphabet neither holds nor folds
  kTooShort,         // fewer than 3 letters after folding
  kTooLong,          // more than 12 letters after folding
};

// A word as a puzzle hides it, or the reason it cannot be hidden.
struct PuzzleWord {
  std::string text;                  // the puzzle form, UTF-8; "" when refused
  std::vector<std::string> letters;  // its grapheme clusters, 3..12 of them
  WordFault fault = WordFault::kNone;
  std::string detail;  // the letter at fault; the letter count for kTooShort, kTooLong
  std::string script;  // the word's script ("Latin", "Greek"), once its letters are known
};

// The puzzle form of one item under a profile: blanks around it off, NFC, upper case
// under the profile's case rules, folded by its accent policy, then checked.
PuzzleWord ToPuzzleWord(std::string_view item, const LanguageProfile& profile);

// The letters of a text as a puzzle writes them under a profile (upper case, folded),
// leaving out what is no letter and the letters the profile has no place for.
std::vector<std::string> PuzzleLetters(std::string_view text, const LanguageProfile& profile);

// The reason for a refusal as the end of a sentence about the word: "is not valid
// UTF-8", "mixes a Cyrillic letter (Р) into a Latin word", "has 13 letters, more than
// 12". The letter at fault is quoted as it is: a message for a terminal makes it safe.
std::string FaultReason(const PuzzleWord& word, const LanguageProfile& profile);

// Whether a profile's alphabet holds every letter of the items, or its fold lines fold
// it: no item is refused for a letter outside them (items refused for other reasons
// do not count; the `marks fold` catch-all does not cover a letter).
bool ProfileCovers(const LanguageProfile& profile, const std::vector<std::string>& items);

// The profile for a list given no --language: the locale's when it loads and covers
// the list, else the generic profile. (A list of A to Z words alone keeps today's
// puzzles before any profile is asked for: that choice is the caller's.)
LanguageProfile ProfileForList(const std::vector<std::string>& items, const std::string& dir);

}  // namespace model
