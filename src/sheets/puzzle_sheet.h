// Puzzle sheets: the built puzzle drawn as a PDF page for a class set (or one of two
// or four on a page), and its answer key with a band over every hidden word. cairo
// draws and pango sets every text in DejaVu Sans or the family the teacher names,
// found through fontconfig and embedded as a subset. Each page goes to the writer as
// soon as it is finished, so a long set never piles up in memory.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/clue_list.h"
#include "model/puzzle.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace sheets {

// The sheets' paper; kSystem is the paper libpaper reports.
enum class Paper { kSystem, kA4, kLetter };

// The system's paper as libpaper finds it (PAPERSIZE, then /etc/papersize or the
// file PAPERCONF names): letter when that names letter, else A4, and A4 when the file
// is no small regular file naming a paper libpaper knows (sheets/system_paper.cpp).
Paper SystemPaper();

// Takes a document's bytes in the order they are made; may throw, and the document
// then ends with that exception.
using PageWriter = std::function<void(std::string_view bytes)>;

struct PageTexts;
struct SheetShapes;

// What a teacher shapes on the sheets; the defaults draw them as they always were.
struct SheetStyle {
  std::string title;               // "" for the list's title, else the heading
  std::string instructions;        // "" for the sentence of count and directions
  std::string family;              // "" for DejaVu Sans, else a fontconfig family
  bool no_bank = false;            // the puzzle lists no words, only how many
  std::vector<model::Clue> clues;  // empty for the words, else each word's clue
  std::string message;             // "" or what the leftover letters spell
  int per_page = 1;                // puzzles a page: 1, 2 or 4
};

// A grid too large for a share of the page: its letters would fall below a size
// that can be read.
class SideTooLarge : public std::invalid_argument {
 public:
  explicit SideTooLarge(int side);
  int side() const { return side_; }

 private:
  int side_;  // the grid's side
};

// A document of puzzle and answer key pages, as the batch fills it.
class Document {
 public:
  virtual ~Document() = default;
  // A puzzle built from seed to solve, puzzle index of count: a page, or the next
  // share of one.
  virtual void AddPuzzlePage(const model::Puzzle& puzzle, std::uint32_t seed, int index,
                             int count) = 0;
  // The puzzle's answer key: its grid at the same size and place, every hidden word
  // on a band; the first key starts a page.
  virtual void AddKeyPage(const model::Puzzle& puzzle, std::uint32_t seed, int index,
                          int count) = 0;
  // Writes the rest of the document (fonts, page tree, trailer).
  virtual void Finish() = 0;
};

// A PDF document of puzzle and answer key pages on A4 or letter paper (a Paper
// other than kLetter is A4), in normal or large print, titled by its list's name.
class SheetDocument : public Document {
 public:
  SheetDocument(Paper paper, bool large_print, std::string_view list_name, PageWriter writer,
                SheetStyle style = {});
  ~SheetDocument() override;
  SheetDocument(const SheetDocument&) = delete;
  SheetDocument& operator=(const SheetDocument&) = delete;

  void AddPuzzlePage(const model::Puzzle& puzzle, std::uint32_t seed, int index,
                     int count) override;
  void AddKeyPage(const model::Puzzle& puzzle, std::uint32_t seed, int index, int count) override;
  void Finish() override;

  // Where cairo's stream goes: the writer, and its exception once it threw.
  struct Output {
    PageWriter writer;
    std::exception_ptr failure;
  };

 private:
  // Rethrows the writer's failure, or raises cairo's own.
  void Check();
  // Draws the puzzle into the page's next share, showing the page once it is full;
  // key starts a page when the last was a puzzle's.
  void AddShare(const model::Puzzle& puzzle, std::uint32_t seed, const PageTexts& texts);

  Output output_;
  bool large_print_;
  SheetStyle style_;
  int shares_used_ = 0;      // shares of the page under way drawn, 0..per_page - 1
  bool keys_begun_ = false;  // whether a key was drawn
  double width_;             // the page's size in points
  double height_;            // ditto
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::unique_ptr<SheetShapes> shapes_;  // what repeats from page to page
};

}  // namespace sheets
