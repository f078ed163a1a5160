// The Unicode operations through ICU: UTF-8 checks, NFC, grapheme clusters, the kind
// of a letter, and case mapping under a language's rules.
#include "model/unicode_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UnicodeText, Utf8IsCheckedByteForByte) {
  struct Case {
    const char* bytes;
    bool valid;
  };
  for (Case c :
       {Case{"CAT", true}, Case{"NI\xC3\x91O", true}, Case{"\xF0\x9F\x98\x80", true},
        Case{"", true}, Case{"NI\xC3", false}, Case{"\x80", false}, Case{"\xC0\xAF", false},
        Case{"\xED\xA0\x80", false}, Case{"\xF4\x90\x80\x80", false}, Case{"A\xFF", false}}) {
    EXPECT_EQ(model::IsValidUtf8(c.bytes), c.valid) << c.bytes;
  }
}

TEST(UnicodeText, NfcComposesWhatCanBeComposed) {
  struct Case {
    const char* text;
    const char* nfc;
  };
  for (Case c : {Case{"cafe\xCC\x81", "caf\xC3\xA9"}, Case{"caf\xC3\xA9", "caf\xC3\xA9"},
                 Case{"N\xCC\x83", "\xC3\x91"}, Case{"\xCE\x91\xCC\x81", "\xCE\x86"},
                 Case{"\xD0\x98\xCC\x86", "\xD0\x99"},
                 // No composed form: the mark stays apart.
                 Case{"J\xCC\x8C", "J\xCC\x8C"}, Case{"CAT", "CAT"}}) {
    EXPECT_EQ(model::Nfc(c.text), c.nfc) << c.text;
  }
}

TEST(UnicodeText, GraphemesAreWhatAReaderSeesAsOneLetter) {
  using Clusters = std::vector<std::string>;
  struct Case {
    const char* text;
    Clusters clusters;
  };
  for (const Case& c :
       {Case{"CAT", {"C", "A", "T"}}, Case{"NIN\xCC\x83O", {"N", "I", "N\xCC\x83", "O"}},
        Case{"\xCE\x9F\xCE\x94\xCE\x8C\xCE\xA3", {"\xCE\x9F", "\xCE\x94", "\xCE\x8C", "\xCE\xA3"}},
        Case{"e\xCC\x81\xCC\xA3x", {"e\xCC\x81\xCC\xA3", "x"}}, Case{"", {}},
        Case{"a\r\nb", {"a", "\r\n", "b"}}}) {
    EXPECT_EQ(model::Graphemes(c.text), c.clusters) << c.text;
  }
}

TEST(UnicodeText, LettersAreToldFromOtherClustersWithTheirWidthDirectionAndScript) {
  struct Case {
    const char* cluster;
    bool letter;
    int columns;
    bool left_to_right;
    const char* script;
  };
  for (Case c :
       {Case{"A", true, 1, true, "Latin"}, Case{"e\xCC\x81", true, 1, true, "Latin"},
        Case{"\xC3\x91", true, 1, true, "Latin"}, Case{"\xCE\xA3", true, 1, true, "Greek"},
        Case{"\xD0\xA0", true, 1, true, "Cyrillic"}, Case{"\xE8\xAA\x9E", true, 2, true, "Han"},
        Case{"\xE3\x81\x8B", true, 2, true, "Hiragana"},
        Case{"\xEF\xBC\xA1", true, 2, true, "Latin"}, Case{"\xD7\x90", true, 1, false, "Hebrew"},
        Case{"\xD8\xA8", true, 1, false, "Arabic"}, Case{"1", false, 1, true, "Common"},
        Case{"'", false, 1, true, "Common"}, Case{" ", false, 1, true, "Common"},
        Case{"\xF0\x9F\x98\x80", false, 2, true, "Common"},
        Case{"\xCC\x81", false, 1, true, "Inherited"}, Case{"", false, 1, true, "Unknown"}}) {
    EXPECT_EQ(model::IsOneLetter(c.cluster), c.letter) << c.cluster;
    EXPECT_EQ(model::Columns(c.cluster), c.columns) << c.cluster;
    EXPECT_EQ(model::IsLeftToRight(c.cluster), c.left_to_right) << c.cluster;
    EXPECT_EQ(model::ScriptName(c.cluster), c.script) << c.cluster;
  }
}

TEST(UnicodeText, BaseLettersDropTheMarksAlone) {
  struct Case {
    const char* cluster;
    const char* base;
  };
  for (Case c : {Case{"\xC3\x89", "E"}, Case{"e\xCC\x81", "e"}, Case{"\xC3\x87", "C"},
                 Case{"\xCE\x86", "\xCE\x91"}, Case{"\xD0\x99", "\xD0\x98"}, Case{"A", "A"},
                 Case{"\xC3\x86", "\xC3\x86"}, Case{"\xC5\x81", "\xC5\x81"}, Case{"1", "1"}}) {
    EXPECT_EQ(model::BaseLetter(c.cluster), c.base) << c.cluster;
  }
}

TEST(UnicodeText, CaseFollowsTheLanguagesRules) {
  struct Case {
    const char* text;
    const char* language;
    const char* upper;
    const char* lower;
  };
  for (Case c : {
           // German ß has no one-letter capital: SS.
           Case{"stra\xC3\x9F"
                "e",
                "de", "STRASSE",
                "stra\xC3\x9F"
                "e"},
           Case{"stra\xC3\x9F"
                "e",
                "", "STRASSE",
                "stra\xC3\x9F"
                "e"},
           // Turkish dotted and dotless i.
           Case{"istanbul", "tr", "\xC4\xB0STANBUL", "istanbul"},
           Case{"ISPARTA", "tr", "ISPARTA", "\xC4\xB1sparta"},
           Case{"\xC4\xB0zmir", "tr", "\xC4\xB0ZM\xC4\xB0R", "izmir"},
           Case{"\xC4\xB1s\xC4\xB1", "tr", "ISI", "\xC4\xB1s\xC4\xB1"},
           Case{"bil", "az", "B\xC4\xB0L", "bil"},
           Case{"istanbul", "", "ISTANBUL", "istanbul"},
           Case{"ISPARTA", "", "ISPARTA", "isparta"},
           // Greek: the final sigma in lower case, capitals without accents.
           Case{"\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "el", "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3",
                "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"},
           Case{"\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x9F\xCE\xA3", "el",
                "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x9F\xCE\xA3",
                "\xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x82"},
           Case{"\xCE\xBA\xCE\xB1\xCF\x86\xCE\xAD\xCF\x82", "el",
                "\xCE\x9A\xCE\x91\xCE\xA6\xCE\x95\xCE\xA3",
                "\xCE\xBA\xCE\xB1\xCF\x86\xCE\xAD\xCF\x82"},
           Case{"ni\xC3\xB1o", "es", "NI\xC3\x91O", "ni\xC3\xB1o"},
       }) {
    EXPECT_EQ(model::Upper(c.text, c.language), c.upper) << c.text << " " << c.language;
    EXPECT_EQ(model::Lower(c.text, c.language), c.lower) << c.text << " " << c.language;
  }
}

}  // namespace
