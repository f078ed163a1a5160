// Language profiles: every shipped file loads and adds up, a damaged file is named
// with its line, the folder, the known codes and the locale's language are found, and
// a list takes the locale's profile or the generic one.
#include "model/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using model::LanguageProfile;

const std::string kShipped = std::string(QUILLORAMA_SOURCE_DIR) + "/share/languages";

// Sets the locale and data variables for one test and puts them back after it.
class Environment : public testing::Test {
 protected:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LANG", "QUILLORAMA_DATA_DIR"};
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
  }
  static void Set(const char* name, const char* value) {
    value ? setenv(name, value, 1) : unsetenv(name);
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// A fresh folder for profile files written by a test.
fs::path TempDir() {
  char name[] = "/tmp/quillorama-lang-XXXXXX";
  return fs::path(mkdtemp(name));
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(LanguageProfiles, EveryShippedProfileLoadsAndItsFrequenciesAddUpToAbout100) {
  std::vector<std::string> known = model::KnownLanguages(kShipped);
  for (const char* code : {"en", "de", "es", "fr", "it", "pt", "nl", "sv", "da", "nb", "fi", "pl",
                           "cs", "tr", "el", "ru", "uk"}) {
    EXPECT_NE(std::find(known.begin(), known.end(), code), known.end()) << code;
  }
  for (const std::string& code : known) {
    LanguageProfile profile = model::ProfileFor(code, kShipped);
    EXPECT_EQ(profile.code, code);
    EXPECT_FALSE(profile.name.empty()) << code;
    EXPECT_FALSE(profile.source.empty()) << code;
    float total = 0;
    for (const model::AlphabetLetter& letter : profile.alphabet) {
      total += letter.percent;
      // Each letter of the alphabet is a puzzle word's letter under its own profile.
      std::string word = letter.letter + letter.letter + letter.letter;
      EXPECT_EQ(model::ToPuzzleWord(word, profile).text, word) << code << " " << letter.letter;
    }
    EXPECT_NEAR(total, 100, 1.5) << code;
  }
}

// A profile file written with the lines given; returns its path.
std::string ProfileFile(const fs::path& dir, const std::string& text) {
  std::string path = (dir / "xx.lang").string();
  WriteFile(path, text);
  return path;
}

TEST(LanguageProfiles, AGoodFileReadsIntoItsFields) {
  fs::path dir = TempDir();
  std::string path = ProfileFile(dir,
                                 "\xEF\xBB\xBF# A test language.\r\n"
                                 "name Test Language\r\n"
                                 "\r\n"
                                 "source first part\n"
                                 "  source second part\n"
                                 "case tr\n"
                                 "marks fold\n"
                                 "alphabet B 40\n"
                                 "alphabet İ 35.5\n"
                                 "alphabet A 24.5\n"
                                 "fold Æ AB\n");
  LanguageProfile p = model::LoadProfile(path);
  EXPECT_EQ(p.code, "xx");
  EXPECT_EQ(p.name, "Test Language");
  EXPECT_EQ(p.source, "first part second part");
  EXPECT_EQ(p.case_rules, "tr");
  EXPECT_TRUE(p.fold_marks);
  ASSERT_EQ(p.alphabet.size(), 3u);
  EXPECT_EQ(p.alphabet[1].letter, "İ");
  EXPECT_FLOAT_EQ(p.alphabet[1].percent, 35.5f);
  ASSERT_EQ(p.folds.size(), 1u);
  EXPECT_EQ(p.folds[0].to, "AB");
  EXPECT_EQ(model::ToPuzzleWord("bæi", p).text, "BABİ");
  fs::remove_all(dir);
}

TEST(LanguageProfiles, ADamagedFileIsNamedWithItsLine) {
  const std::string kHead = "name Test\nsource somewhere\n";
  struct Case {
    std::string text;
    std::string error;  // after the file's path
  };
  const Case kCases[] = {
      {kHead + "alphabet A 100\nbogus 1\n", ":4: unknown statement 'bogus'"},
      {kHead + "alphabet A 1O0\n", ":3: '1O0' is no percentage above 0 and up to 100"},
      {kHead + "alphabet A -5\n", ":3: '-5' is no percentage above 0 and up to 100"},
      {kHead + "alphabet A\n", ":3: 'alphabet' takes a letter and its percentage"},
      {kHead + "alphabet AB 100\n", ":3: 'AB' is not one letter in NFC"},
      {kHead + "alphabet E\xCC\x81 100\n", ":3: 'E\xCC\x81' is not one letter in NFC"},
      {kHead + "alphabet 1 100\n", ":3: '1' is not one letter in NFC"},
      {kHead + "#\nalphabet a 100\n", ":4: 'a' is not in upper case"},
      {kHead + "alphabet A 50\nalphabet A 50\n", ":4: 'A' is in the alphabet twice"},
      {kHead + "alphabet A 50\n", ":3: the alphabet's frequencies add up to 50, not about 100"},
      {kHead + "alphabet A 100\nfold É AA\nfold É A\n", ":5: 'É' is folded twice"},
      {kHead + "alphabet A 100\nfold É E\n", ":4: 'E' is not in the alphabet"},
      {kHead + "alphabet A 100\nfold A A\n", ":4: 'A' is in the alphabet and cannot be folded"},
      {kHead + "marks maybe\nalphabet A 100\n", ":3: 'marks' takes 'fold' or 'keep'"},
      {kHead + "case tr az\nalphabet A 100\n", ":3: 'case' takes one language code"},
      {kHead + "name Again\nalphabet A 100\n", ":3: a second 'name'"},
      {kHead + "alphabet \xC3 100\n", ":3: not valid UTF-8"},
      {"source somewhere\nalphabet A 100\n", ":2: no 'name'"},
      {"name Test\nalphabet A 100\n", ":2: no 'source' for the frequencies"},
      {kHead, ":2: no 'alphabet' letters"},
      {"", ":1: no 'name'"},
  };
  fs::path dir = TempDir();
  for (const Case& c : kCases) {
    std::string path = ProfileFile(dir, c.text);
    try {
      model::LoadProfile(path);
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const model::LanguageError& error) {
      EXPECT_EQ(error.what(), path + c.error) << c.text;
    }
  }
  std::string missing = (dir / "none.lang").string();
  EXPECT_THROW(
      {
        try {
          model::LoadProfile(missing);
        } catch (const model::LanguageError& error) {
          EXPECT_EQ(error.what(), missing + ": cannot be read (No such file or directory)");
          throw;
        }
      },
      model::LanguageError);
  fs::remove_all(dir);
}

TEST(LanguageProfiles, KnownCodesAreTheFoldersProfileFilesAndAnUnknownOneNamesThem) {
  fs::path dir = TempDir();
  std::string good = "name Test\nsource somewhere\nalphabet A 100\n";
  WriteFile(dir / "en.lang", good);
  WriteFile(dir / "de.lang", good);
  WriteFile(dir / "README", good);
  WriteFile(dir / "fr.lang.orig", good);
  fs::create_directory(dir / "it.lang");
  EXPECT_EQ(model::KnownLanguages(dir.string()), (std::vector<std::string>{"de", "en"}));
  EXPECT_EQ(model::ProfileFor("de", dir.string()).code, "de");
  for (const char* code : {"xx", "../en", "it", ""}) {
    try {
      model::ProfileFor(code, dir.string());
      ADD_FAILURE() << code;
    } catch (const model::LanguageError& error) {
      EXPECT_EQ(error.what(), "unknown language '" + std::string(code) + "' (known: de, en)");
    }
  }
  std::string gone = (dir / "gone").string();
  EXPECT_THROW(model::KnownLanguages(gone), model::LanguageError);
  fs::remove_all(dir);
}

TEST_F(Environment, TheProfileFolderIsTheInstalledOneUnlessTheDataDirIsSet) {
  for (const char* program : {"/usr/games/quillorama", "/usr/bin/quillorama"}) {
    EXPECT_EQ(model::LanguagesDirBeside(program), "/usr/share/quillorama/languages");
  }
  EXPECT_EQ(model::LanguagesDirBeside("/home/u/.local/bin/quillorama"),
            "/home/u/.local/share/quillorama/languages");
  // The test program has no profiles beside it: the configured prefix's folder.
  std::string installed = model::LanguagesDir();
  EXPECT_TRUE(installed.starts_with("/")) << installed;
  EXPECT_TRUE(installed.ends_with("/share/quillorama/languages")) << installed;
  Set("QUILLORAMA_DATA_DIR", QUILLORAMA_SOURCE_DIR "/share");
  EXPECT_EQ(model::LanguagesDir(), kShipped);
  Set("QUILLORAMA_DATA_DIR", "");
  EXPECT_EQ(model::LanguagesDir(), installed);
}

TEST_F(Environment, TheLocaleNamesTheLanguageFromItsFirstSetVariable) {
  struct Case {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    std::optional<std::string> code;
  };
  for (const Case& c : {
           Case{nullptr, nullptr, "de_AT.UTF-8", "de"},
           Case{nullptr, "es_ES.UTF-8", "de_DE.UTF-8", "es"},
           Case{"el_GR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "el"},
           Case{"", "", "tr_TR.UTF-8", "tr"},
           Case{nullptr, nullptr, "no_NO.ISO-8859-1", "nb"},
           Case{nullptr, nullptr, "ca_ES@valencia", "ca"},
           Case{nullptr, nullptr, "FR", "fr"},
           Case{"C", nullptr, "de_DE.UTF-8", std::nullopt},
           Case{nullptr, "POSIX", nullptr, std::nullopt},
           Case{nullptr, nullptr, "C.UTF-8", std::nullopt},
           Case{nullptr, nullptr, nullptr, std::nullopt},
       }) {
    Set("LC_ALL", c.lc_all);
    Set("LC_CTYPE", c.lc_ctype);
    Set("LANG", c.lang);
    EXPECT_EQ(model::LocaleLanguage(), c.code) << (c.lang ? c.lang : "-");
  }
}

TEST_F(Environment, AListTakesTheLocalesProfileWhenItCoversItsLettersElseTheGenericOne) {
  using Items = std::vector<std::string>;
  struct Case {
    const char* lang;
    Items items;
    const char* code;  // "" for the generic profile
  };
  for (const Case& c : {
           Case{"de_DE.UTF-8", {"Ärger", "Straße", "Haus"}, "de"},
           // Ñ is no German letter: the list keeps it under the generic profile.
           Case{"de_DE.UTF-8", {"Ärger", "niño"}, ""},
           Case{"es_ES.UTF-8", {"niño", "camión", "x"}, "es"},
           Case{"tr_TR.UTF-8", {"istanbul", "ılık"}, "tr"},
           Case{"el_GR.UTF-8", {"καφές", "CAT"}, ""},
           Case{"C", {"niño"}, ""},
           Case{"xx_YY.UTF-8", {"niño"}, ""},
       }) {
    Set("LANG", c.lang);
    EXPECT_EQ(model::ProfileForList(c.items, kShipped).code, c.code) << c.lang;
  }
}

}  // namespace
