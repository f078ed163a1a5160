// The command line: which mode it asks for, every batch option's value, and the one
// line each usage error gives.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/parse.h"
#include "model/directions.h"

namespace {

using cli::Mode;

using cli_test::Parse;

TEST(CommandLine, ModesWithoutBatchWork) {
  EXPECT_EQ(Parse({}).mode, Mode::kInteractive);
  EXPECT_EQ(Parse({"--help"}).mode, Mode::kHelp);
  EXPECT_EQ(Parse({"--version"}).mode, Mode::kVersion);
  EXPECT_EQ(Parse({"--puzzle", "A.Q_R", "--help"}).mode, Mode::kHelp);
  EXPECT_FALSE(Parse({}).quiet);
  EXPECT_TRUE(Parse({}).mouse);
  EXPECT_TRUE(Parse({}).timer);
  cli::CommandLine quiet = Parse({"--quiet", "--no-mouse", "--no-timer"});
  EXPECT_EQ(quiet.mode, Mode::kInteractive);
  EXPECT_TRUE(quiet.quiet);
  EXPECT_FALSE(quiet.mouse);
  EXPECT_FALSE(quiet.timer);
}

TEST(CommandLine, EveryOptionInBothSpellingsAndAbbreviated) {
  cli::CommandLine line =
      Parse({"--side=21", "--select", "60", "--seed", "4294967295", "--count=10000", "--key",
             "--output", "out.txt", "--print", "--timeout", "86400", "--puz", "W.Q_R"});
  ASSERT_EQ(line.mode, Mode::kBatch) << line.error;
  EXPECT_EQ(line.batch.puzzle, "W.Q_R");
  EXPECT_EQ(line.batch.side, 21);
  EXPECT_EQ(line.batch.select, 60);
  EXPECT_TRUE(line.batch.seeded);
  EXPECT_EQ(line.batch.seed, 4294967295u);
  EXPECT_EQ(line.batch.count, 10000);
  EXPECT_TRUE(line.batch.key);
  EXPECT_EQ(line.batch.output, "out.txt");
  EXPECT_TRUE(line.batch.print);
  EXPECT_EQ(line.batch.timeout, 86400);

  cli::CommandLine low = Parse({"--puzzle", "W", "--side", "3", "--seed", "0", "--select", "1"});
  ASSERT_EQ(low.mode, Mode::kBatch) << low.error;
  EXPECT_EQ(low.batch.side, 3);
  EXPECT_TRUE(low.batch.seeded);
  EXPECT_EQ(low.batch.seed, 0u);
  EXPECT_EQ(low.batch.select, 1);
}

TEST(CommandLine, PuzzleRulesInEitherMode) {
  cli::CommandLine plain = Parse({});
  EXPECT_EQ(plain.rules.directions, model::kAllDirections);
  EXPECT_EQ(plain.rules.no_crossings, 0);

  cli::CommandLine level = Parse({"--level", "1", "--quiet"});
  ASSERT_EQ(level.mode, Mode::kInteractive) << level.error;
  EXPECT_EQ(level.rules.directions, model::LevelDirections(1));
  EXPECT_EQ(level.rules.no_crossings, 0);

  cli::CommandLine set = Parse({"--directions", "se, NW", "--no-crossings"});
  ASSERT_EQ(set.mode, Mode::kInteractive) << set.error;
  EXPECT_EQ(set.rules.directions, model::DirectionBit(8) | model::DirectionBit(1));
  EXPECT_EQ(set.rules.no_crossings, 1);

  cli::CommandLine batch =
      Parse({"--puzzle", "W", "--lev=2", "--no-cross", "--message", "Well done, Class!"});
  ASSERT_EQ(batch.mode, Mode::kBatch) << batch.error;
  EXPECT_EQ(batch.rules.directions, model::LevelDirections(2));
  EXPECT_EQ(batch.rules.no_crossings, 1);
  EXPECT_EQ(batch.batch.message, "Well done, Class!");
  EXPECT_EQ(Parse({"--level", "3", "--level", "1"}).rules.directions, model::LevelDirections(1));
}

TEST(CommandLine, UsageErrorsNameTheirCause) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=3", "--puzzle", "W"}, "unknown option '--bogus'"},
      {{"-k"}, "unknown option '-k'"},
      {{"-kq"}, "unknown option '-k'"},
      {{"--puzzle", "W", "-xy"}, "unknown option '-x'"},
      {{"--s", "5", "--puzzle", "W"}, "ambiguous option '--s'"},  // side, select or seed
      {{"--puzzle", "W", "--se=5"}, "ambiguous option '--se'"},
      {{"--=5"}, "unknown option '--'"},
      {{"--quiet=1"}, "option '--quiet' takes no value"},
      {{"--puzzle", "W", "--ke=yes"}, "option '--key' takes no value"},
      {{"--puzzle"}, "option '--puzzle' needs a value"},
      {{"--puzzle", "W", "--tim"}, "option '--timeout' needs a value"},
      {{"--puzzle", "W", "--side"}, "option '--side' needs a value"},
      {{"--puzzle", ""}, "--puzzle needs a file name"},
      {{"--puzzle", "W", "--output="}, "--output needs a file name"},
      {{"--puzzle", "W", "--side", "2"}, "--side must be a number from 3 to 21"},
      {{"--puzzle", "W", "--side", "22"}, "--side must be a number from 3 to 21"},
      {{"--puzzle", "W", "--side", "1O"}, "--side must be a number from 3 to 21"},
      {{"--puzzle", "W", "--side", "15x"}, "--side must be a number from 3 to 21"},
      {{"--puzzle", "W", "--side", "-5"}, "--side must be a number from 3 to 21"},
      {{"--puzzle", "W", "--side", "+5"}, "--side must be a number from 3 to 21"},
      {{"--puzzle", "W", "--select", "0"}, "--select must be a number from 1 to 60"},
      {{"--puzzle", "W", "--select", "61"}, "--select must be a number from 1 to 60"},
      {{"--puzzle", "W", "--seed", "4294967296"}, "--seed must be a number from 0 to 4294967295"},
      {{"--puzzle", "W", "--seed", "-1"}, "--seed must be a number from 0 to 4294967295"},
      {{"--puzzle", "W", "--seed", "99999999999999999999999"},
       "--seed must be a number from 0 to 4294967295"},
      {{"--puzzle", "W", "--count", "0"}, "--count must be a number from 1 to 10000"},
      {{"--puzzle", "W", "--count", "10001"}, "--count must be a number from 1 to 10000"},
      {{"--puzzle", "W", "--count", "12abc"}, "--count must be a number from 1 to 10000"},
      {{"--puzzle", "W", "--timeout", "0"}, "--timeout must be a number from 1 to 86400"},
      {{"--puzzle", "W", "--timeout", ""}, "--timeout must be a number from 1 to 86400"},
      {{"--level", "4"}, "--level must be a number from 1 to 3"},
      {{"--puzzle", "W", "--level", "0"}, "--level must be a number from 1 to 3"},
      {{"--lev"}, "option '--level' needs a value"},
      {{"--directions", "E,Q"},
       "--directions: unknown direction 'Q'; use E, W, S, N, SE, NE, SW or NW"},
      {{"--directions", ""}, "--directions: no direction given; use E, W, S, N, SE, NE, SW or NW"},
      {{"--directions=E,,S"},
       "--directions: a direction is missing before or after a comma; use E, W, S, N, SE, NE, "
       "SW or NW"},
      {{"--level", "1", "--directions", "E"}, "--level and --directions cannot be given together"},
      {{"--directions", "E", "--level", "2"}, "--level and --directions cannot be given together"},
      {{"--no-crossings=yes"}, "option '--no-crossings' takes no value"},
      {{"--puzzle", "W", "--message", "Class 5B"},
       "--message may hold only letters, spaces and punctuation"},
      {{"--puzzle", "W", "--message", "Tab\there"},
       "--message may hold only letters, spaces and punctuation"},
      {{"--puzzle", "W", "--message", "Caf\xc3"},
       "--message may hold only letters, spaces and punctuation"},
      {{"--puzzle", "W", "--message", "\xe6\x97\xa5\xe6\x9c\xac"},
       "--message may hold only letters, spaces and punctuation"},
      {{"--language", "xx"},
       "--language: unknown language 'xx' (known: cs, da, de, el, en, es, fi, fr, it, nb, nl, pl, "
       "pt, ru, sv, tr, uk)"},
      {{"--puzzle", "W", "--message", "?! ..."}, "--message needs at least one letter"},
      {{"--puzzle", "W", "--message="}, "--message needs at least one letter"},
      {{"--message", "Hi"}, "the batch options need --puzzle FILE"},
      {{"--key"}, "the batch options need --puzzle FILE"},
      {{"--seed", "4", "--count", "2"}, "the batch options need --puzzle FILE"},
      {{"--puzzle", "W", "extra"}, "unexpected argument 'extra'"},
      {{"words.q_r"}, "unexpected argument 'words.q_r'"},
      {{"--puzzle", "W", "--format", "ps"}, "--format must be text or pdf"},
      {{"--puzzle", "W", "--format", ""}, "--format must be text or pdf"},
      {{"--puzzle", "W", "--output", "a.pdf", "--paper", "a5"}, "--paper must be a4 or letter"},
      {{"--puzzle", "W", "--paper", "a4"},
       "--paper needs PDF output: --format pdf, or an --output name ending in .pdf"},
      {{"--puzzle", "W", "--output", "a.pdf.txt", "--large-print"},
       "--large-print needs PDF output: --format pdf, or an --output name ending in .pdf"},
      {{"--puzzle", "W", "--output", "a.pdf", "--format", "text", "--paper", "letter"},
       "--paper needs PDF output: --format pdf, or an --output name ending in .pdf"},
      {{"--puzzle", "W", "--title", std::string(81, 'x')},
       "--title is 81 characters long; it may have at most 80"},
      {{"--puzzle", "W", "--output", "a.pdf", "--instructions", "  "},
       "--instructions needs some text"},
      {{"--puzzle", "W", "--title", "Tab\there"},
       "--title may hold only printable characters on one line, in UTF-8 (no tabs or line "
       "breaks)"},
      {{"--puzzle", "W", "--instructions", "Find them"},
       "--instructions needs PDF output: --format pdf, or an --output name ending in .pdf"},
      {{"--puzzle", "W", "--font", "DejaVu Serif"},
       "--font needs PDF output: --format pdf, or an --output name ending in .pdf"},
      {{"--puzzle", "W", "--output", "a.pdf", "--font="}, "--font needs a family name"},
      {{"--puzzle", "W", "--per-page", "2"},
       "--per-page needs PDF output: --format pdf, or an --output name ending in .pdf"},
      {{"--puzzle", "W", "--output", "a.pdf", "--per-page", "3"}, "--per-page must be 1, 2 or 4"},
  };
  for (const Case& c : cases) {
    cli::CommandLine line = Parse(c.args);
    std::string shown;
    for (const std::string& arg : c.args) shown += arg + " ";
    EXPECT_EQ(line.mode, Mode::kUsageError) << shown;
    EXPECT_EQ(line.error, c.error) << shown;
  }
}

// The sheet options into the batch options, and --balanced a rule of either mode.
TEST(CommandLine, SheetOptionsAndTheFairPlacement) {
  cli::CommandLine line =
      Parse({"--puzzle", "W", "--output", "a.pdf", "--title", "Année 4 – animals", "--instructions",
             "Find them all.", "--clues", "--no-bank", "--font", "DejaVu Serif", "--per-page", "4",
             "--balanced"});
  ASSERT_EQ(line.mode, Mode::kBatch) << line.error;
  EXPECT_EQ(line.batch.title, "Année 4 – animals");
  EXPECT_EQ(line.batch.instructions, "Find them all.");
  EXPECT_TRUE(line.batch.clues);
  EXPECT_TRUE(line.batch.no_bank);
  EXPECT_EQ(line.batch.font, "DejaVu Serif");
  EXPECT_EQ(line.batch.per_page, 4);
  EXPECT_EQ(line.rules.balanced, 1);
  EXPECT_EQ(Parse({"--puzzle", "W", "--output", "a.pdf", "--per-page", "2"}).batch.per_page, 2);
  EXPECT_EQ(Parse({"--puzzle", "W", "--title", std::string(80, 'x')}).mode, Mode::kBatch);

  cli::CommandLine screen = Parse({"--balanced"});
  EXPECT_EQ(screen.mode, Mode::kInteractive);
  EXPECT_EQ(screen.rules.balanced, 1);
  EXPECT_EQ(Parse({}).rules.balanced, 0);
}

TEST(CommandLine, PdfByFormatOrByTheOutputsName) {
  struct Case {
    std::vector<std::string> args;
    batch::Format format;
    sheets::Paper paper;
    bool large_print;
  };
  using batch::Format;
  using sheets::Paper;
  const Case cases[] = {
      {{}, Format::kText, Paper::kSystem, false},
      {{"--output", "class.pdf"}, Format::kPdf, Paper::kSystem, false},
      {{"--output", "dir.pdf/CLASS.PDF", "--paper", "Letter"}, Format::kPdf, Paper::kLetter, false},
      {{"--output", "class.pdf", "--format", "text"}, Format::kText, Paper::kSystem, false},
      {{"--output", "classpdf"}, Format::kText, Paper::kSystem, false},
      {{"--format=PDF", "--large-print", "--paper", "a4"}, Format::kPdf, Paper::kA4, true},
      {{"--print", "--form", "pdf", "--lar"}, Format::kPdf, Paper::kSystem, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--puzzle", "W"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    cli::CommandLine line = Parse(args);
    ASSERT_EQ(line.mode, Mode::kBatch) << line.error;
    EXPECT_EQ(line.batch.format, c.format) << args.back();
    EXPECT_EQ(line.batch.paper, c.paper) << args.back();
    EXPECT_EQ(line.batch.large_print, c.large_print) << args.back();
  }
}

TEST(CommandLine, HelpListsEveryOption) {
  std::string help = cli::HelpText();
  EXPECT_EQ(help.rfind(cli::kUsageText, 0), 0u);
  for (const char* option : {"--help",
                             "--version",
                             "--quiet",
                             "--no-mouse",
                             "--no-timer",
                             "--puzzle FILE",
                             "--side N",
                             "--select N",
                             "--seed S",
                             "--count N",
                             "--key",
                             "--output FILE",
                             "--print",
                             "--timeout SECONDS",
                             "--format text|pdf",
                             "--paper a4|letter",
                             "--large-print",
                             "--title TEXT",
                             "--instructions TEXT",
                             "--clues",
                             "--no-bank",
                             "--font FAMILY",
                             "--per-page 1|2|4",
                             "--balanced",
                             "--level N",
                             "--directions LIST",
                             "--no-crossings",
                             "--message TEXT"}) {
    EXPECT_NE(help.find(std::string("\n  ") + option), std::string::npos) << option;
  }
}

}  // namespace
