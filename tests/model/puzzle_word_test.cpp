// The puzzle form of a word under each shipped profile: its case rules and accent
// policy, an A to Z word as the word file reader gives it, and the refusals with the
// reasons a message names.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/language.h"

namespace {

using model::LanguageProfile;
using model::WordFault;

const std::string kProfiles = std::string(QUILLORAMA_SOURCE_DIR) + "/share/languages";

// The profile of a code from the shipped files, loaded once; "" for the generic one.
LanguageProfile Profile(const std::string& code) {
  static std::map<std::string, LanguageProfile> loaded;
  if (code.empty()) return model::GenericProfile();
  auto found = loaded.find(code);
  if (found == loaded.end()) found = loaded.emplace(code, model::ProfileFor(code, kProfiles)).first;
  return found->second;
}

TEST(PuzzleWords, WordsFoldAsEachLanguagesPuzzlesWriteThem) {
  struct Case {
    const char* code;
    const char* item;
    const char* puzzle;
  };
  for (Case c : {
           Case{"es", "niño", "NIÑO"},
           Case{"es", "nin\xCC\x83o", "NIÑO"},
           Case{"es", "camión", "CAMION"},
           Case{"es", "pingüino", "PINGUINO"},
           Case{"es", "Ñandú", "ÑANDU"},
           Case{"de", "Straße", "STRASSE"},
           Case{"de", "Ärger", "ÄRGER"},
           Case{"de", "GROẞ", "GROSS"},
           Case{"de", "Café", "CAFE"},
           Case{"fr", "garçon", "GARCON"},
           Case{"fr", "été", "ETE"},
           Case{"fr", "cœur", "COEUR"},
           Case{"fr", "Noël", "NOEL"},
           Case{"fr", "niño", "NINO"},
           Case{"it", "città", "CITTA"},
           Case{"pt", "coração", "CORACAO"},
           Case{"nl", "ĳsbeer", "IJSBEER"},
           Case{"nl", "zeeën", "ZEEEN"},
           Case{"sv", "smörgås", "SMÖRGÅS"},
           Case{"sv", "armé", "ARME"},
           Case{"da", "blåbær", "BLÅBÆR"},
           Case{"nb", "Fjäll", "FJÆLL"},
           Case{"fi", "Hääyö", "HÄÄYÖ"},
           Case{"pl", "łódź", "ŁÓDŹ"},
           Case{"pl", "źrebię", "ŹREBIĘ"},
           Case{"cs", "řeřicha", "ŘEŘICHA"},
           Case{"cs", "Müller", "MULLER"},
           Case{"tr", "istanbul", "İSTANBUL"},
           Case{"tr", "ılık", "ILIK"},
           Case{"tr", "kâr", "KAR"},
           Case{"tr", "millî", "MİLLİ"},
           Case{"tr", "İzmir", "İZMİR"},
           Case{"el", "καφές", "ΚΑΦΕΣ"},
           Case{"el", "Άνθρωπος", "ΑΝΘΡΩΠΟΣ"},
           Case{"el", "πρωτεΐνη", "ΠΡΩΤΕΙΝΗ"},
           Case{"el", "ΚΑΦΈΣ", "ΚΑΦΕΣ"},
           Case{"ru", "ёлка", "ЕЛКА"},
           Case{"ru", "йогурт", "ЙОГУРТ"},
           Case{"ru", "молоко\xCC\x81", "МОЛОКО"},
           Case{"uk", "їжак", "ЇЖАК"},
           Case{"uk", "ґанок", "ҐАНОК"},
           Case{"en", "naïve", "NAIVE"},
           Case{"en", "Encyclopædia", ""},  // 13 letters once Æ is AE
           Case{"", "niño", "NIÑO"},
           Case{"", "straße", "STRASSE"},
           Case{"", "ışık", "IŞIK"},
           Case{"", "Ærø", "ÆRØ"},
           Case{"", "καφές", "ΚΑΦΈΣ"},
       }) {
    EXPECT_EQ(model::ToPuzzleWord(c.item, Profile(c.code)).text, c.puzzle)
        << c.code << " " << c.item;
  }
}

TEST(PuzzleWords, AToZWordsComeOutAsTheWordFileReaderGivesThem) {
  struct Case {
    const char* item;
    const char* puzzle;  // "" where the reader skips the item
  };
  constexpr Case kCases[] = {{" cat\t", "CAT"},  {"Dog\r\n", "DOG"},
                             {"zebra", "ZEBRA"}, {"abcdefghijkl", "ABCDEFGHIJKL"},
                             {"ab", ""},         {"abcdefghijklm", ""},
                             {"can't", ""},      {"a1b", ""},
                             {"two words", ""},  {"QUIZ", "QUIZ"}};
  for (const std::string& code : model::KnownLanguages(kProfiles)) {
    LanguageProfile profile = Profile(code);
    // Turkish upper-cases i as İ, and some alphabets lack letters of A to Z.
    if (profile.case_rules == "tr" ||
        !model::ProfileCovers(profile, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"})) {
      continue;
    }
    for (const LanguageProfile& p : {profile, model::GenericProfile()}) {
      for (Case c : kCases) {
        EXPECT_EQ(model::ToPuzzleWord(c.item, p).text, c.puzzle) << p.name << " " << c.item;
      }
    }
  }
}

TEST(PuzzleWords, RefusedWordsSayWhy) {
  struct Case {
    const char* code;
    const char* item;
    WordFault fault;
    const char* reason;
  };
  for (Case c : {
           Case{"", "NI\xC3", WordFault::kInvalidUtf8, "is not valid UTF-8"},
           Case{"en", "PA\xD0\xA0IS", WordFault::kMixedScripts,
                "mixes a Cyrillic letter (Р) into a Latin word"},
           Case{"", "\xD0\xA0OCC\xD0\x98\xD0\xAF", WordFault::kMixedScripts,
                "mixes a Latin letter (O) into a Cyrillic word"},
           Case{"", "日本語", WordFault::kWideLetter, "has 日, a letter two columns wide"},
           Case{"", "カタカナ", WordFault::kWideLetter, "has カ, a letter two columns wide"},
           Case{"", "שלום", WordFault::kRightToLeft, "has ש, a letter written right to left"},
           Case{"el", "CAT", WordFault::kOutsideAlphabet, "has C, which is not a letter of Greek"},
           Case{"tr", "WEB", WordFault::kOutsideAlphabet,
                "has W, which is not a letter of Turkish"},
           Case{"de", "Øl-Øl", WordFault::kNotALetter, "has '-', which is not a letter"},
           Case{"de", "Ølsen", WordFault::kOutsideAlphabet,
                "has Ø, which is not a letter of German"},
           Case{"", "R2D2", WordFault::kNotALetter, "has '2', which is not a letter"},
           Case{"", "ice cream", WordFault::kNotALetter, "has a blank inside"},
           Case{"", "ab", WordFault::kTooShort, "has 2 letters, fewer than 3"},
           Case{"", "a", WordFault::kTooShort, "has 1 letter, fewer than 3"},
           Case{"es", "órgano\xCC\x81", WordFault::kNone, ""},
           // Twelve letters as typed, thirteen once ß is SS.
           Case{"de", "Fußballspiel", WordFault::kTooLong, "has 13 letters, more than 12"},
       }) {
    LanguageProfile profile = Profile(c.code);
    model::PuzzleWord word = model::ToPuzzleWord(c.item, profile);
    EXPECT_EQ(word.fault, c.fault) << c.code << " " << c.item;
    EXPECT_EQ(model::FaultReason(word, profile), c.reason) << c.code << " " << c.item;
    if (c.fault != WordFault::kNone) {
      EXPECT_EQ(word.text, "") << c.item;
    }
  }
}

}  // namespace
