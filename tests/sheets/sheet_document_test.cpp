// A sheet document drawn in the test process from a puzzle value handed to it, read
// back with pdftotext: a cell that holds no letter stays blank on both pages.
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

TEST(SheetDocumentTest, ACellWithoutALetterStaysBlank) {
  // CAT across the top row of a 3 x 3 grid; the other six cells hold the empty mark.
  model::Puzzle puzzle{"ANIMALS ", {"CAT"}, {3}, model::Grid::Square(3), {}, {}};
  puzzle.grid.at(0, 0) = 'C';
  puzzle.grid.at(0, 1) = 'A';
  puzzle.grid.at(0, 2) = 'T';
  puzzle.grid.place(1) = {0, 0, 7};
  const std::string path = e2e::MakeTempDir() + "/blank.pdf";
  std::ofstream out(path, std::ios::binary);
  sheets::SheetDocument document(sheets::Paper::kA4, false, puzzle.name,
                                 [&](std::string_view bytes) { out << bytes; });
  document.AddPuzzlePage(puzzle, 5, 1, 1);
  document.AddKeyPage(puzzle, 5, 1, 1);
  document.Finish();
  out.close();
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

}  // namespace
