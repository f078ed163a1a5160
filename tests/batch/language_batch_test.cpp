// The batch mode with letters beyond A to Z, run as a user runs it: words hidden as
// their language writes them, lower case, a Greek PDF whose text carries its words,
// every refusal with its message and status, and the filler of 100 Spanish puzzles
// against the profile's letter frequencies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "batch/batch_puzzle.h"
#include "e2e/print_server.h"
#include "files/disk_test.h"
#include "model/language.h"
#include "model/letter_table.h"
#include "model/state.h"
#include "model/unicode_text.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramResult;
using testing_support::RunProgram;

const std::string kSpanish = "\"niño\"\r\n\"camión\"\r\n\"árbol\"\r\n\"España\"\r\n\"montaña\"\r\n";
const std::string kGreek = "\"Θάλασσα\"\r\n\"Ήλιος\"\r\n\"βιβλίο\"\r\n\"σχολείο\"\r\n";

class LanguageBatch : public testing_support::DiskTest {
 protected:
  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  ProgramResult Run(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
    return RunProgram(QUILLORAMA_BINARY, args, fs::current_path().string(), env);
  }
};

TEST_F(LanguageBatch, WordsAreHiddenAsTheirLanguageWritesThemInEitherCase) {
  Put("ES.Q_R", kSpanish);
  ProgramResult upper = Run({"--puzzle", "ES.Q_R", "--language", "es", "--seed", "4", "--key"});
  ASSERT_EQ(upper.status, 0) << upper.err;
  for (const char* word : {"NIÑO", "CAMION", "ARBOL", "ESPAÑA", "MONTAÑA"}) {
    EXPECT_NE(upper.out.find(word), std::string::npos) << word << "\n" << upper.out;
  }
  EXPECT_EQ(upper.out.find("Ó"), std::string::npos) << upper.out;  // folded, never filler
  ProgramResult lower =
      Run({"--puzzle", "ES.Q_R", "--language", "es", "--seed", "4", "--key", "--lowercase"});
  ASSERT_EQ(lower.status, 0) << lower.err;
  EXPECT_NE(lower.out.find("niño"), std::string::npos) << lower.out;
  EXPECT_EQ(lower.out.find("NIÑO"), std::string::npos) << lower.out;
  // The same puzzle: each grid letter and word of the upper-case run, lower-cased.
  auto body = [](const std::string& out) {
    const size_t start = out.find('\n');
    return out.substr(start, out.find("ANSWER KEY") - start);
  };
  std::string expected = model::Lower(body(upper.out), "es");
  expected.replace(expected.find("words to find"), 13, "WORDS TO FIND");
  EXPECT_EQ(expected, body(lower.out));
}

// pdftotext reads back the Greek words of the word bank, without their tonos, and
// in lower case the final sigma.
TEST_F(LanguageBatch, AGreekSheetCarriesItsWords) {
  Put("EL.Q_R", kGreek);
  for (bool lowercase : {false, true}) {
    std::vector<std::string> args = {"--puzzle", "EL.Q_R", "--language", "el",
                                     "--seed",   "2",      "--output",   "el.pdf"};
    if (lowercase) args.push_back("--lowercase");
    ProgramResult run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string text = RunProgram("/usr/bin/pdftotext", {"el.pdf", "-"}).out;
    const std::vector<std::string> words =
        lowercase ? std::vector<std::string>{"θαλασσα", "ηλιος", "βιβλιο", "σχολειο"}
                  : std::vector<std::string>{"ΘΑΛΑΣΣΑ", "ΗΛΙΟΣ", "ΒΙΒΛΙΟ", "ΣΧΟΛΕΙΟ"};
    for (const std::string& word : words) {
      EXPECT_NE(text.find(word + "\n"), std::string::npos) << word << "\n" << text;
    }
  }
}

TEST_F(LanguageBatch, RefusalsSayWhatAndExitAsTheyShould) {
  Put("ES.Q_R", kSpanish);
  Put("MIXED.Q_R",
      "\"SUP\xd0\x95R\"\r\n\"日本語\"\r\n\"Fußballstraße\"\r\n\"caf\xe9\"\r\n\"Apfel\"\r\n"
      "\"Übung\"\r\n\"Käse\"\r\n");
  Put("CHEROKEE.Q_R", "ᏣᎳᎩ\r\nᎠᏂᏴᏫ\r\nᏌᏊᎢ\r\n");
  fs::create_directories("data/languages");
  Put("data/languages/es.lang", "name Spanish\nalphabet A\n");
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> env;
    int status;
    std::vector<std::string> said;  // each on stderr
  } cases[] = {
      {{"--puzzle", "ES.Q_R", "--language", "xx"},
       {},
       2,
       {"--language: unknown language 'xx' (known: cs, da, de, el, en, es, fi"}},
      {{"--puzzle", "ES.Q_R", "--language", "es"},
       {"QUILLORAMA_DATA_DIR=data"},
       1,
       {"data/languages/es.lang:2: "}},
      {{"--puzzle", "MIXED.Q_R", "--language", "de", "--seed", "1"},
       {},
       0,
       {"skipped 4 items that are no words: ",
        "(mixes a Cyrillic letter (\xd0\x95) into a Latin word)",
        "(has 日, a letter two columns wide)", "(has 15 letters, more than 12)",
        "(is not valid UTF-8)"}},
      {{"--puzzle", "CHEROKEE.Q_R", "--seed", "1", "--output", "c.pdf"},
       {},
       1,
       {"the font DejaVu Sans has no letter ", " for the PDF sheets; the sheets would show a box"}},
  };
  for (const Case& c : cases) {
    ProgramResult run = Run(c.args, c.env);
    EXPECT_EQ(run.status, c.status) << c.args[1] << "\n" << run.err;
    for (const std::string& said : c.said) {
      EXPECT_NE(run.err.find(said), std::string::npos) << said << "\n" << run.err;
    }
  }
  EXPECT_FALSE(fs::exists("c.pdf"));
}

// A printout of a list beyond ASCII goes as a text job asked for as UTF-8 (the
// scheduler takes "text/plain;charset=utf-8" and hands its backend text/plain), its
// letters as UTF-8 bytes; an A to Z list's as plain text.
TEST_F(LanguageBatch, PrintedTextGoesAsUtf8Text) {
  Put("ES.Q_R", kSpanish);
  Put("AZ.Q_R", "\"CAT\"\r\n\"DOG\"\r\n\"EMU\"\r\n");
  e2e::PrintServer server;
  ASSERT_TRUE(server.Start());
  ProgramResult spanish =
      Run({"--puzzle", "ES.Q_R", "--language", "es", "--seed", "4", "--print"}, server.Env());
  ASSERT_EQ(spanish.status, 0) << spanish.err;
  ASSERT_TRUE(server.WaitForJobs(1));
  ProgramResult plain = Run({"--puzzle", "AZ.Q_R", "--seed", "4", "--print"}, server.Env());
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_TRUE(server.WaitForJobs(2));
  EXPECT_NE(server.Jobs()[0].find("NIÑO"), std::string::npos) << server.Jobs()[0];
  const std::vector<std::string> formats = server.JobFormats();
  EXPECT_EQ(formats[0], "text/plain");
  EXPECT_EQ(formats[1], "text/plain");
}

// A message takes the profile's letters: Café! spells CAFE in a Spanish grid's first
// filler cells and the key names it as typed.
TEST_F(LanguageBatch, AMessageTakesTheProfilesLetters) {
  Put("ES.Q_R", kSpanish);
  ProgramResult run =
      Run({"--puzzle", "ES.Q_R", "--language", "es", "--seed", "9", "--key", "--message", "Café!"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("MESSAGE: CAFÉ!"), std::string::npos) << run.out;
}

// The filler of 100 Spanish puzzles against the profile's table: every filler letter
// is of the alphabet, and the counts pass a chi-square test at 99.9 % (26 degrees of
// freedom, 54.05).
TEST_F(LanguageBatch, TheFillerOf100SpanishPuzzlesFollowsTheProfile) {
  Put("ES.Q_R", kSpanish);
  model::SetStartLanguage({"es", false});
  batch::LoadPuzzleList("ES.Q_R");
  model::ProgramState& s = model::state();
  ASSERT_TRUE(s.profile.has_value());
  const model::LanguageProfile profile = *s.profile;
  std::map<std::string, int> counts;
  int total = 0;
  batch::BatchOptions options;
  options.side = 12;
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    ASSERT_EQ(batch::BuildBatchPuzzle(options, seed), batch::BuildResult::kBuilt);
    for (int r = 0; r < s.grid.height(); ++r) {
      for (int c = 0; c < s.grid.width(); ++c) {
        if (!s.grid.IsFiller(r, c)) continue;
        ++counts[model::LetterText(s.grid.at(r, c))];
        ++total;
      }
    }
  }
  model::SetStartLanguage({});
  model::SetStartValues();
  double percent_sum = 0;
  for (const model::AlphabetLetter& a : profile.alphabet) percent_sum += a.percent;
  double chi2 = 0;
  int seen = 0;
  for (const model::AlphabetLetter& a : profile.alphabet) {
    const double expected = total * a.percent / percent_sum;
    const double d = counts[a.letter] - expected;
    chi2 += d * d / expected;
    seen += counts[a.letter];
  }
  EXPECT_EQ(seen, total);                   // nothing outside the alphabet
  EXPECT_EQ(profile.alphabet.size(), 27u);  // A to Z and Ñ
  EXPECT_LT(chi2, 54.05) << total << " filler letters";
}

}  // namespace
