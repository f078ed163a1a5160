// Puzzle sheets: the built puzzle drawn as a PDF page for a class set, and its
// answer key with a band over every hidden word. cairo draws and pango sets every
// text in DejaVu Sans, found through fontconfig and embedded as a subset. Each page
// goes to the writer as soon as it is finished, so a long set never piles up in
// memory.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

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

// A PDF document of puzzle and answer key pages on A4 or letter paper (a Paper
// other than kLetter is A4), in normal or large print, titled by its list's name.
class SheetDocument {
 public:
  SheetDocument(Paper paper, bool large_print, std::string_view list_name, PageWriter writer);
  ~SheetDocument();
  SheetDocument(const SheetDocument&) = delete;
  SheetDocument& operator=(const SheetDocument&) = delete;

  // A puzzle built from seed as a page to solve, puzzle index of count.
  void AddPuzzlePage(const model::Puzzle& puzzle, std::uint32_t seed, int index, int count);
  // The puzzle's answer key: its grid at the same size and place, every hidden
  // word on a band.
  void AddKeyPage(const model::Puzzle& puzzle, std::uint32_t seed, int index, int count);
  // Writes the rest of the document (fonts, page tree, trailer).
  void Finish();

  // Where cairo's stream goes: the writer, and its exception once it threw.
  struct Output {
    PageWriter writer;
    std::exception_ptr failure;
  };

 private:
  // Rethrows the writer's failure, or raises cairo's own.
  void Check();

  Output output_;
  bool large_print_;
  double width_;   // the page's size in points
  double height_;  // ditto
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace sheets
