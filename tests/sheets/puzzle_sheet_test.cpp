// PDF puzzle sheets made by the real program and read back with poppler's tools:
// pages, paper and fonts; each page's grid letter for letter against the text
// layout of the same seed; the word bank; the margins; the key's bands cell by
// cell; large print; the system's paper; the print job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "batch/sports_folder.h"
#include "e2e/harness.h"
#include "e2e/print_server.h"
#include "model/word_file.h"
#include "support/run_program.h"

namespace {

using testing_support::FileBytes;
using testing_support::ProgramResult;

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
    ProgramResult run = testing_support::RunProgram("/usr/bin/" + tool, args, dir_.string());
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
std::vector<std::vector<Word>> GridCells(const std::vector<Word>& words) {
  std::vector<Word> sorted = words;
  std::sort(sorted.begin(), sorted.end(), [](const Word& a, const Word& b) {
    return std::abs(a.y0 - b.y0) > 0.5 ? a.y0 < b.y0 : a.x0 < b.x0;
  });
  std::vector<std::vector<Word>> lines;
  for (const Word& w : sorted) {
    if (lines.empty() || std::abs(lines.back()[0].y0 - w.y0) > 0.5) lines.emplace_back();
    lines.back().push_back(w);
  }
  auto capitals = [](const Word& w) {
    return std::all_of(w.text.begin(), w.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  };
  std::vector<std::vector<Word>> rows;
  for (const std::vector<Word>& line : lines) {
    bool grid =
        std::all_of(line.begin(), line.end(), capitals) &&
        std::any_of(line.begin(), line.end(), [](const Word& w) { return w.text.size() == 1; });
    if (!grid) continue;
    rows.emplace_back();
    for (const Word& w : line) {
      double pitch = (w.x1 - w.x0) / static_cast<double>(w.text.size());
      for (size_t k = 0; k < w.text.size(); ++k) {
        rows.back().push_back(
            {w.x0 + k * pitch, w.y0, w.x0 + (k + 1) * pitch, w.y1, std::string(1, w.text[k])});
      }
    }
  }
  return rows;
}

std::vector<std::string> GridText(const std::vector<std::vector<Word>>& rows) {
  std::vector<std::string> text;
  for (const auto& row : rows) {
    std::string line;
    for (const Word& w : row) line += w.text;
    text.push_back(line);
  }
  return text;
}

// The grids of the text layout, each puzzle's rows as letters (filler shown as "."
// in the rows of an answer key), in the order they come.
std::vector<std::vector<std::string>> TextGrids(const std::string& text) {
  std::vector<std::vector<std::string>> grids;
  std::istringstream lines(text);
  bool in_grid = false;
  std::regex row("^ +([A-Z.] )+\r$");
  for (std::string line; std::getline(lines, line);) {
    if (!std::regex_match(line, row)) {
      in_grid = false;
      continue;
    }
    if (!in_grid) grids.emplace_back();
    in_grid = true;
    line.erase(
        std::remove_if(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\r'; }),
        line.end());
    grids.back().push_back(line);
  }
  return grids;
}

// The words of a word file, in the order of a page's word bank.
std::vector<std::string> SortedWords(const std::string& list_file) {
  std::vector<std::string> words = model::ReadWords(FileBytes(list_file));
  std::sort(words.begin(), words.end());
  return words;
}

// The word bank of a page: its items below the grid that are longer than a letter,
// column by column, each down from the top.
std::vector<std::string> Bank(const std::vector<Word>& words, double grid_bottom,
                              double footer_top) {
  std::vector<Word> bank;
  for (const Word& w : words) {
    if (w.y0 > grid_bottom && w.y1 < footer_top && w.text.size() > 1) bank.push_back(w);
  }
  std::sort(bank.begin(), bank.end(), [](const Word& a, const Word& b) {
    return std::abs(a.x0 - b.x0) > 0.5 ? a.x0 < b.x0 : a.y0 < b.y0;
  });
  std::vector<std::string> text;
  for (const Word& w : bank) text.push_back(w.text);
  return text;
}

// The top of the footer: the lowest line that holds "seed".
double FooterTop(const std::vector<Word>& words) {
  double top = 0;
  for (const Word& w : words) {
    if (w.text == "seed") top = std::max(top, w.y0);
  }
  return top;
}

TEST_F(PuzzleSheetTest, PagesHoldTheTextLayoutsGridsAndTheSortedWords) {
  ProgramResult run = Run(
      {"--puzzle", "SPORTS.Q_R", "--seed", "41", "--count", "3", "--key", "--output", "Class.PDF"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  std::map<std::string, std::string> info = Info("Class.PDF");
  EXPECT_EQ(info["Pages"], "6");
  EXPECT_TRUE(info["Page size"].starts_with("595.276 x 841.89 pts")) << info["Page size"];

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

TEST_F(PuzzleSheetTest, KeyBandsCoverExactlyTheHiddenWordsCells) {
  ASSERT_EQ(Run({"--puzzle", "SPORTS.Q_R", "--seed", "7", "--key", "--output", "k.pdf"}).status, 0);
  ProgramResult text = Run({"--puzzle", "SPORTS.Q_R", "--seed", "7", "--key"});
  std::vector<std::vector<std::string>> grids = TextGrids(text.out);
  ASSERT_EQ(grids.size(), 2u);
  const std::vector<std::string>& key = grids[1];

  constexpr int kDpi = 144;
  const double scale = kDpi / 72.0;
  Image puzzle = Render("k.pdf", 1, kDpi);
  Image answer = Render("k.pdf", 2, kDpi);
  ASSERT_GT(puzzle.width, 0);
  ASSERT_GT(answer.width, 0);
  // The puzzle page has no colour at all.
  int coloured = 0;
  for (int y = 0; y < puzzle.height; ++y) {
    for (int x = 0; x < puzzle.width; ++x) coloured += puzzle.Chroma(x, y) > kBandChroma;
  }
  EXPECT_EQ(coloured, 0);

  // A point just above each letter is on a band exactly when the cell belongs to a
  // hidden word: inside a band in any of the eight directions, clear of the letter
  // and of every band of a neighbouring cell. On the puzzle page it is always blank.
  std::vector<std::vector<Word>> cells = GridCells(Words("k.pdf", 2));
  ASSERT_EQ(GridText(GridCells(Words("k.pdf", 1))), GridText(cells));
  ASSERT_EQ(cells.size(), key.size());
  const double cell = cells[0][1].cx() - cells[0][0].cx();
  int banded = 0;
  for (size_t r = 0; r < cells.size(); ++r) {
    ASSERT_EQ(cells[r].size(), key[r].size());
    for (size_t c = 0; c < cells[r].size(); ++c) {
      int x = static_cast<int>(std::lround(cells[r][c].cx() * scale));
      int y = static_cast<int>(std::lround((cells[r][c].cy() - 0.25 * cell) * scale));
      bool hidden = key[r][c] != '.';
      EXPECT_EQ(answer.Darkest(x, y) < kBandDarkest, hidden) << "row " << r << " column " << c;
      EXPECT_EQ(puzzle.Darkest(x, y), 255) << "row " << r << " column " << c;
      banded += hidden;
    }
  }
  EXPECT_GT(banded, 40);
}

// A 60-word list with words of 12 letters at side 21 stays inside the half-inch
// margins on either paper in either print, and A4's grid letters stay 11 pt or more.
TEST_F(PuzzleSheetTest, CrowdedPagesStayInsideTheMargins) {
  std::vector<std::string> dense;
  for (int i = 0; i < 60; ++i) {
    dense.push_back(
        {static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26), 'W', 'M', 'O'});
    if (i % 12 == 0) dense.back() += "MWMWMWM";
  }
  PutDense(dense);
  struct Case {
    std::string paper;
    bool large;
    double width, height;
  };
  const Case cases[] = {{"a4", false, 595.276, 841.89},
                        {"a4", true, 595.276, 841.89},
                        {"letter", false, 612, 792},
                        {"letter", true, 612, 792}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper + (c.large ? " large" : ""));
    std::vector<std::string> args = {"--puzzle", "DENSE.Q_R", "--side", "21",       "--seed", "2",
                                     "--key",    "--paper",   c.paper,  "--output", "d.pdf"};
    if (c.large) args.push_back("--large-print");
    ProgramResult run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    for (int page = 1; page <= 2; ++page) {
      std::vector<Word> words = Words("d.pdf", page);
      EXPECT_EQ(GridCells(words).size(), 21u);
      EXPECT_EQ(Bank(words, GridCells(words).back()[0].y1, FooterTop(words)).size(), 60u);
      for (const Word& w : words) {
        EXPECT_GE(w.x0, kMargin - kTolerance) << w.text;
        EXPECT_GE(w.y0, kMargin - kTolerance) << w.text;
        EXPECT_LE(w.x1, c.width - kMargin + kTolerance) << w.text;
        EXPECT_LE(w.y1, c.height - kMargin + kTolerance) << w.text;
      }
      // Nothing drawn in the margins: lines and bands are no text.
      Image image = Render("d.pdf", page, 72);
      ASSERT_GT(image.width, 0);
      EXPECT_NEAR(image.width, c.width, 1);
      int inked = 0;
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
          bool margin = x < kMargin - 1 || y < kMargin - 1 || x > image.width - kMargin ||
                        y > image.height - kMargin;
          inked += margin && image.Darkest(x, y) < 255;
        }
      }
      EXPECT_EQ(inked, 0);
    }
    if (c.paper == "a4" && !c.large) {
      // DejaVu Sans Bold's box is 1.164 times its size.
      EXPECT_GE(GridCells(Words("d.pdf", 1))[0][0].height() / 1.164, 11 - 0.05);
    }
  }
}

TEST_F(PuzzleSheetTest, LargePrintSetsTheSameGridAndBankAtLeastOneAndTwoFifthsAsLarge) {
  for (const char* list : {"SPORTS.Q_R", "DENSE.Q_R"}) {
    SCOPED_TRACE(list);
    if (std::string(list) == "DENSE.Q_R") {
      std::vector<std::string> dense;
      for (int i = 0; i < 60; ++i) {
        dense.push_back(
            {static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26), 'O', 'A', 'K'});
      }
      PutDense(dense);
    }
    std::vector<std::string> args = {"--puzzle", list,      "--seed", "3",        "--format",
                                     "pdf",      "--paper", "letter", "--output", "n.pdf"};
    ASSERT_EQ(Run(args).status, 0);
    args[9] = "l.pdf";
    args.push_back("--large-print");
    ASSERT_EQ(Run(args).status, 0);
    std::vector<Word> normal = Words("n.pdf", 1);
    std::vector<Word> large = Words("l.pdf", 1);
    std::vector<std::vector<Word>> normal_cells = GridCells(normal);
    std::vector<std::vector<Word>> large_cells = GridCells(large);
    EXPECT_EQ(GridText(large_cells), GridText(normal_cells));
    ASSERT_FALSE(normal_cells.empty());
    EXPECT_GE(large_cells[0][0].height() / normal_cells[0][0].height(), 1.4 - 1e-3);
    std::vector<std::string> bank = Bank(normal, normal_cells.back()[0].y1, FooterTop(normal));
    EXPECT_EQ(Bank(large, large_cells.back()[0].y1, FooterTop(large)), bank);
    auto height_of = [](const std::vector<Word>& words, const std::string& text) {
      for (const Word& w : words) {
        if (w.text == text) return w.height();
      }
      return 0.0;
    };
    ASSERT_FALSE(bank.empty());
    EXPECT_GE(height_of(large, bank[0]) / height_of(normal, bank[0]), 1.4 - 1e-3);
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
