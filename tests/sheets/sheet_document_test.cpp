// A sheet document drawn in the test process from a puzzle value handed to it, read
// back with pdftotext: a cell that holds no letter stays blank on both pages, and the
// letters a document keeps from page to page take each page's own size.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "model/puzzle.h"
#include "sheets/puzzle_sheet.h"
#include "support/run_program.h"

namespace {

// The texts of one page of the PDF at path, as pdftotext -bbox gives its items.
std::vector<std::string> PageWords(const std::string& path, int page) {
  const std::string p = std::to_string(page);
  testing_support::ProgramResult run = testing_support::RunProgram(
      "/usr/bin/pdftotext", {"-bbox", "-f", p, "-l", p, path, "-"}, "/");
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> words;
  std::regex item("<word [^>]*>([^<]*)</word>");
  for (std::sregex_iterator it(run.out.begin(), run.out.end(), item), end; it != end; ++it) {
    words.push_back((*it)[1]);
  }
  return words;
}

// CAT across the top row of a side x side grid; the other cells hold the empty mark.
model::Puzzle CatPuzzle(int side) {
  model::Puzzle puzzle{"ANIMALS ", {"CAT"}, {3}, model::Grid::Square(side), {}, {}};
  puzzle.grid.at(0, 0) = 'C';
  puzzle.grid.at(0, 1) = 'A';
  puzzle.grid.at(0, 2) = 'T';
  puzzle.grid.place(1) = {0, 0, 7};
  return puzzle;
}

// A document at path of the puzzles' pages, then their keys.
void WriteDocument(const std::string& path, const std::vector<model::Puzzle>& puzzles) {
  std::ofstream out(path, std::ios::binary);
  sheets::SheetDocument document(sheets::Paper::kA4, false, puzzles[0].name,
                                 [&](std::string_view bytes) { out << bytes; });
  const int count = static_cast<int>(puzzles.size());
  for (int i = 0; i < count; ++i) document.AddPuzzlePage(puzzles[i], 5, i + 1, count);
  for (int i = 0; i < count; ++i) document.AddKeyPage(puzzles[i], 5, i + 1, count);
  document.Finish();
}

// The heights of the lone capitals of a page (its grid letters), as pdftotext boxes them.
std::vector<double> LetterHeights(const std::string& path, int page) {
  const std::string p = std::to_string(page);
  testing_support::ProgramResult run = testing_support::RunProgram(
      "/usr/bin/pdftotext", {"-bbox", "-f", p, "-l", p, path, "-"}, "/");
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<double> heights;
  std::regex item(
      "<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
      "yMax=\"([0-9.]+)\">[A-Z]</word>");
  for (std::sregex_iterator it(run.out.begin(), run.out.end(), item), end; it != end; ++it) {
    heights.push_back(std::stod((*it)[2]) - std::stod((*it)[1]));
  }
  return heights;
}

TEST(SheetDocumentTest, ACellWithoutALetterStaysBlank) {
  const model::Puzzle puzzle = CatPuzzle(3);
  const std::string path = e2e::MakeTempDir() + "/blank.pdf";
  WriteDocument(path, {puzzle});
  for (int page : {1, 2}) {
    std::vector<std::string> letters;
    for (const std::string& word : PageWords(path, page)) {
      if (word.size() == 1 && std::isupper(static_cast<unsigned char>(word[0]))) {
        letters.push_back(word);
      }
    }
    EXPECT_EQ(letters, (std::vector<std::string>{"C", "A", "T"})) << "page " << page;
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST(SheetDocumentTest, EachPageSetsItsLettersAtItsOwnSize) {
  // A small grid's letters grow; the large grid after it in the same document takes
  // the size it has in a document of its own, on its page and on its key.
  const std::string dir = e2e::MakeTempDir();
  WriteDocument(dir + "/both.pdf", {CatPuzzle(3), CatPuzzle(14)});
  WriteDocument(dir + "/large.pdf", {CatPuzzle(14)});
  const std::vector<double> small = LetterHeights(dir + "/both.pdf", 1);
  const std::vector<double> alone = LetterHeights(dir + "/large.pdf", 1);
  ASSERT_EQ(small.size(), 3u);
  ASSERT_EQ(alone.size(), 3u);
  EXPECT_GT(small[0], alone[0] * 1.5);
  for (int page : {2, 4}) {
    const std::vector<double> large = LetterHeights(dir + "/both.pdf", page);
    ASSERT_EQ(large.size(), 3u) << "page " << page;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(large[i], alone[i], 0.01) << "page " << page;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
