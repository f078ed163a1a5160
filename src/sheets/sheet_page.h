// One puzzle of a sheet page as the document asks for it: the region it fills, its
// print, the texts it shows besides the grid, and the drawing of the whole puzzle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/puzzle.h"
#include "sheets/grid_letters.h"
#include "sheets/text_measure.h"
#include "sheets/word_bank.h"

typedef struct _cairo cairo_t;

namespace sheets {

// The family every text of a sheet is set in unless --font names another.
constexpr const char* kSheetFamily = "DejaVu Sans";

// How a page's puzzles are printed: the family, large print, and whether the page
// holds several, whose grid letters then may not fall below a size that can be read.
struct PrintStyle {
  std::string family;  // a family fontconfig has
  bool large_print;    // grid, bank and heading 1.4 times their size
  bool shared_page;    // the region is a share of the page
};

// What a puzzle shows besides the grid: whether it is a key, the heading's three
// lines, the bank, the footer's place and the other page of the puzzle.
struct PageTexts {
  bool key;
  std::string title;
  std::string line;
  std::string sentence;
  BankContent bank;
  std::string place;
  // The puzzle's other page (its key, or the puzzle of a key), measured alike so that
  // both grids take the same size and place; none when null.
  const PageTexts* pair = nullptr;
};

// What a document lays out once and draws on every page: the grid letters' shapes
// and the measures of the heading's lines and the bank's words.
struct SheetShapes {
  GridLetters letters;
  TextMeasure measure;
};

// One whole puzzle in its region: the key's bands lie under the cell borders and the
// letters; shapes keeps what repeats for the document; the footer names seed. Raises SideTooLarge
// (sheets/puzzle_sheet.h) when a shared page leaves the grid letters too small.
void DrawPuzzle(cairo_t* cr, const Region& region, const PrintStyle& style,
                const model::Puzzle& puzzle, std::uint32_t seed, const PageTexts& texts,
                SheetShapes& shapes);

// The title of a puzzle of the list name as the text layout titles it, without the
// name field's padding.
std::string TitleText(std::string_view name);

// The sentence under a puzzle's title: how many words to find and how they run.
std::string InstructionText(const model::Puzzle& puzzle);

}  // namespace sheets
