// One sheet page as the document asks for it: the page's size and print, the texts
// it shows besides the puzzle, and the drawing of a whole page of a puzzle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/puzzle.h"

typedef struct _cairo cairo_t;

namespace sheets {

// The family every text of a sheet is set in.
constexpr const char* kSheetFamily = "DejaVu Sans";

// A page's size in points and whether it is in large print.
struct PageSize {
  double width;
  double height;
  bool large_print;
};

// What a page shows besides the puzzle: whether it is a key, the heading's three
// lines and the footer's place.
struct PageTexts {
  bool key;
  std::string title;
  std::string line;
  std::string sentence;
  std::string place;
};

// One whole page of puzzle: the key's bands lie under the cell borders and the
// letters; the footer names seed.
void DrawPage(cairo_t* cr, const PageSize& page, const model::Puzzle& puzzle, std::uint32_t seed,
              const PageTexts& texts);

// The title of a puzzle of the list name as the text layout titles it, without the
// name field's padding.
std::string TitleText(std::string_view name);

// The sentence under a puzzle's title: how many words to find and how they run.
std::string InstructionText(const model::Puzzle& puzzle);

}  // namespace sheets
