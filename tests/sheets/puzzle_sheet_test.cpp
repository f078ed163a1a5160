// PDF puzzle sheets made by the real program and read back with poppler's tools:
// pages, paper, fonts and the document's title; each page's grid letter for letter
// against the text layout of the same seed; the word bank; the system's paper;
// standard output and the print job.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "e2e/harness.h"
#include "e2e/print_server.h"
#include "sheets/sheet_reader.h"
#include "support/run_program.h"

namespace {

using sheet_test::Bank;
using sheet_test::FooterTop;
using sheet_test::GridCells;
using sheet_test::GridText;
using sheet_test::Image;
using sheet_test::PuzzleSheetTest;
using sheet_test::SortedWords;
using sheet_test::TextGrids;
using sheet_test::Word;
using testing_support::ProgramResult;

TEST_F(PuzzleSheetTest, PagesHoldTheTextLayoutsGridsAndTheSortedWords) {
  ProgramResult run = Run(
      {"--puzzle", "SPORTS.Q_R", "--seed", "41", "--count", "3", "--key", "--output", "Class.PDF"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  std::map<std::string, std::string> info = Info("Class.PDF");
  EXPECT_EQ(info["Pages"], "6");
  EXPECT_TRUE(info["Page size"].starts_with("595.276 x 841.89 pts")) << info["Page size"];
  EXPECT_EQ(info["Title"], "QUILLORAMA PUZZLE SPORTS");
  EXPECT_EQ(info["Creator"], "QUILLORAMA 7.0");

  // Every font embedded, as a subset, and DejaVu Sans all through.
  std::istringstream fonts(Tool("pdffonts", {"Class.PDF"}));
  std::string line;
  std::getline(fonts, line);
  std::getline(fonts, line);
  int font_count = 0;
  for (; std::getline(fonts, line); ++font_count) {
    std::istringstream fields(line);
    std::string name, type, encoding, emb, sub;
    fields >> name >> type >> encoding >> emb >> sub;
    EXPECT_TRUE(std::regex_match(name, std::regex("[A-Z]{6}\\+DejaVuSans.*"))) << line;
    EXPECT_EQ(emb, "yes") << line;
    EXPECT_EQ(sub, "yes") << line;
  }
  EXPECT_GE(font_count, 2);

  ProgramResult text =
      Run({"--puzzle", "SPORTS.Q_R", "--seed", "41", "--count", "3", "--key", "--format", "text"});
  ASSERT_EQ(text.status, 0) << text.err;
  std::vector<std::vector<std::string>> grids = TextGrids(text.out);
  ASSERT_EQ(grids.size(), 6u);  // each puzzle's grid, then its key's
  const std::vector<std::string> sorted = SortedWords((dir_ / "SPORTS.Q_R").string());
  for (int page = 1; page <= 6; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    int puzzle = (page - 1) % 3;
    std::vector<Word> words = Words("Class.PDF", page);
    std::vector<std::vector<Word>> cells = GridCells(words);
    EXPECT_EQ(GridText(cells), grids[2 * puzzle]);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(Bank(words, cells.back()[0].y1, FooterTop(words)), sorted);
    std::string all;
    for (const Word& w : words) all += w.text + " ";
    std::string place = std::to_string(puzzle + 1) + " of 3";
    EXPECT_NE(all.find("seed " + std::to_string(41 + puzzle)), std::string::npos) << all;
    if (page <= 3) {
      EXPECT_NE(all.find("QUILLORAMA PUZZLE SPORTS Name"), std::string::npos) << all;
      EXPECT_NE(all.find("Find the 17 hidden words."), std::string::npos) << all;
      EXPECT_NE(all.find("puzzle " + place), std::string::npos) << all;
    } else {
      EXPECT_TRUE(all.starts_with("ANSWER KEY")) << all;
      EXPECT_NE(all.find("answer key " + place), std::string::npos) << all;
    }
  }
}

TEST_F(PuzzleSheetTest, TheInstructionNamesThePuzzlesDirections) {
  struct Case {
    std::vector<std::string> rules;
    const char* sentence;
  };
  const Case cases[] = {
      {{}, "They run across, down and diagonally, forwards and backwards."},
      {{"--level", "1"}, "They run across and down."},
      {{"--level", "2"}, "They run across, down and diagonally to the right."},
      {{"--directions", "n,w,se"}, "They run backwards, up and diagonally down to the right."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--puzzle", "SPORTS.Q_R", "--seed", "3", "--output", "d.pdf"};
    args.insert(args.end(), c.rules.begin(), c.rules.end());
    ASSERT_EQ(Run(args).status, 0) << c.sentence;
    std::string all;
    for (const Word& w : Words("d.pdf", 1)) all += w.text + " ";
    EXPECT_NE(all.find(std::string("Find the 17 hidden words. ") + c.sentence), std::string::npos)
        << all;
  }
}

TEST_F(PuzzleSheetTest, PaperIsTheSystemsUnlessGiven) {
  std::ofstream(dir_ / "papersize") << "letter\n";
  const std::string conf = "PAPERCONF=" + (dir_ / "papersize").string();
  struct Case {
    std::vector<std::string> env;  // for env(1): -u NAME or NAME=value
    std::string paper;             // --paper, or none
    std::string size;
  };
  const Case cases[] = {
      {{"PAPERSIZE=letter"}, "", "612 x 792"},
      {{"PAPERSIZE=Letter"}, "a4", "595.276 x 841.89"},
      {{"PAPERSIZE=a4"}, "LETTER", "612 x 792"},
      {{"PAPERSIZE=legal"}, "", "595.276 x 841.89"},
      {{"-u", "PAPERSIZE", conf}, "", "612 x 792"},
      {{"-u", "PAPERSIZE", "PAPERCONF=/nonexistent"}, "", "595.276 x 841.89"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.env;
    args.insert(args.end(), {QUILLORAMA_BINARY, "--puzzle", "SPORTS.Q_R", "--output", "p.pdf"});
    if (!c.paper.empty()) args.insert(args.end(), {"--paper", c.paper});
    SCOPED_TRACE(c.env.back() + " " + c.paper);
    ProgramResult run = testing_support::RunProgram("/usr/bin/env", args, dir_.string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Info("p.pdf")["Page size"].starts_with(c.size + " pts"));
  }
}

TEST_F(PuzzleSheetTest, StandardOutputGetsThePdfUnlessItIsATerminal) {
  ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--seed", "8", "--format", "pdf"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("%PDF-"));
  EXPECT_TRUE(run.out.ends_with("%%EOF\n"));
  std::ofstream(dir_ / "out.pdf", std::ios::binary) << run.out;
  EXPECT_EQ(Info("out.pdf")["Pages"], "1");

  e2e::Session session(dir_.string(), {}, QUILLORAMA_BINARY,
                       {"--puzzle", "SPORTS.Q_R", "--format", "pdf"});
  EXPECT_TRUE(session.WaitForText("use --output FILE"));
  EXPECT_EQ(session.WaitExit(), 2);
}

TEST_F(PuzzleSheetTest, PrintSendsOnePdfJob) {
  e2e::PrintServer server;
  ASSERT_TRUE(server.Start());
  ProgramResult run = Run({"--puzzle", "SPORTS.Q_R", "--seed", "5", "--count", "2", "--key",
                           "--format", "pdf", "--print"},
                          server.Env());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  ASSERT_TRUE(server.WaitForJobs(1));
  ASSERT_EQ(server.Jobs().size(), 1u);
  EXPECT_EQ(server.JobFormats(), std::vector<std::string>{"application/pdf"});
  std::ofstream(dir_ / "job.pdf", std::ios::binary) << server.Jobs()[0];
  EXPECT_EQ(Info("job.pdf")["Pages"], "4");
}

}  // namespace
