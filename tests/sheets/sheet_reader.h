// Reading back the PDF sheets the real program makes, with poppler's tools: the
// text items and their boxes, rendered pixels, the grid and the word bank of a
// page, and the grids of the text layout to hold them against.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "batch/sports_folder.h"
#include "support/run_program.h"

namespace sheet_test {

// A text item as pdftotext -bbox gives it, in points from the page's top left.
struct Word {
  double x0, y0, x1, y1;
  std::string text;
  double cx() const { return (x0 + x1) / 2; }
  double cy() const { return (y0 + y1) / 2; }
  double height() const { return y1 - y0; }
};

// A page rendered to RGB pixels.
struct Image {
  int width = 0;
  int height = 0;
  std::string rgb;
  // How far the pixel at (x, y) is from grey: its largest channel minus its smallest.
  int Chroma(int x, int y) const {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&rgb[3 * (y * width + x)]);
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
  }
  // Its darkest channel: 255 on white paper, below kBandDarkest on any band.
  int Darkest(int x, int y) const {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&rgb[3 * (y * width + x)]);
    return std::min({p[0], p[1], p[2]});
  }
};

// Band colours are far from grey, antialiased black and grey letters are not; and
// every band, and every crossing of two, has a channel well below white.
constexpr int kBandChroma = 40;
constexpr int kBandDarkest = 235;
constexpr double kMargin = 36;
constexpr double kTolerance = 0.5;  // points, for the glyph boxes poppler reckons

class PuzzleSheetTest : public testing_support::SportsFolderTest {
 protected:
  // A poppler tool's standard output on the file.
  std::string Tool(const std::string& tool, const std::vector<std::string>& args) {
    testing_support::ProgramResult run =
        testing_support::RunProgram("/usr/bin/" + tool, args, dir_.string());
    EXPECT_EQ(run.status, 0) << tool << ": " << run.err;
    return run.out;
  }

  // Writes words as the word file DENSE.Q_R, one quoted word a line.
  void PutDense(const std::vector<std::string>& words) {
    std::ofstream list(dir_ / "DENSE.Q_R", std::ios::binary);
    for (const std::string& word : words) list << '"' << word << "\"\r\n";
  }

  // "Pages", "Page size" ... as pdfinfo reports them.
  std::map<std::string, std::string> Info(const std::string& file) {
    std::map<std::string, std::string> info;
    std::istringstream lines(Tool("pdfinfo", {file}));
    for (std::string line; std::getline(lines, line);) {
      size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      size_t value = line.find_first_not_of(' ', colon + 1);
      info[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
    return info;
  }

  std::vector<Word> Words(const std::string& file, int page) {
    std::string out = Tool(
        "pdftotext", {"-bbox", "-f", std::to_string(page), "-l", std::to_string(page), file, "-"});
    std::vector<Word> words;
    std::regex item(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>");
    for (std::sregex_iterator it(out.begin(), out.end(), item), end; it != end; ++it) {
      words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                       std::stod((*it)[4]), (*it)[5]});
    }
    return words;
  }

  Image Render(const std::string& file, int page, int dpi) {
    std::string base = (dir_ / "render").string();
    Tool("pdftoppm", {"-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                      std::to_string(page), "-singlefile", file, base});
    std::ifstream in(base + ".ppm", std::ios::binary);
    std::string magic;
    int max = 0;
    Image image;
    in >> magic >> image.width >> image.height >> max;
    in.get();
    image.rgb.resize(3 * static_cast<size_t>(image.width) * image.height);
    in.read(image.rgb.data(), static_cast<std::streamsize>(image.rgb.size()));
    EXPECT_EQ(magic, "P6");
    if (!in) image = {};
    return image;
  }
};

// The grid letters of a page, row by row from the top: the rows of capitals that
// hold a letter on its own. pdftotext joins close wide letters (WM) into one item,
// which is split again here, its letters spread evenly over its box.
std::vector<std::vector<Word>> GridCells(const std::vector<Word>& words);

// The letters of each grid row as one text.
std::vector<std::string> GridText(const std::vector<std::vector<Word>>& rows);

// The grids of the text layout, each puzzle's rows as letters (filler shown as "."
// in the rows of an answer key), in the order they come.
std::vector<std::vector<std::string>> TextGrids(const std::string& text);

// The words of a word file, in the order of a page's word bank.
std::vector<std::string> SortedWords(const std::string& list_file);

// The word bank of a page: its items below the grid that are longer than a letter,
// column by column, each down from the top.
std::vector<std::string> Bank(const std::vector<Word>& words, double grid_bottom,
                              double footer_top);

// The top of the footer: the lowest line that holds "seed".
double FooterTop(const std::vector<Word>& words);

}  // namespace sheet_test
