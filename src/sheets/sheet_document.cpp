// The PDF document of the sheets: its stream to the writer, its metadata, the texts
// of each puzzle and key as the style asks, the shares of a page and the check after
// each step.
#include <cairo-pdf.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "console/version.h"
#include "sheets/fonts.h"
#include "sheets/puzzle_sheet.h"
#include "sheets/sheet_page.h"
#include "terminal/text.h"

namespace sheets {
namespace {

constexpr double kA4Width = 595.276;
constexpr double kA4Height = 841.89;
constexpr double kLetterWidth = 612;
constexpr double kLetterHeight = 792;
constexpr double kMargin = 36;    // half an inch on every side
constexpr double kShareGap = 28;  // between two shares of a page

// cairo's stream: each piece to the writer until it throws, then a write error.
cairo_status_t WriteOut(void* closure, const unsigned char* data, unsigned int length) {
  auto* output = static_cast<SheetDocument::Output*>(closure);
  if (output->failure) return CAIRO_STATUS_WRITE_ERROR;
  try {
    output->writer(std::string_view(reinterpret_cast<const char*>(data), length));
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    output->failure = std::current_exception();
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

// Share index of a page of per_page shares: the page inside its margins, its halves
// one above the other, or its quarters row by row.
Region ShareRegion(double width, double height, int per_page, int index) {
  Region whole{kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin};
  if (per_page == 1) return whole;
  const int columns = per_page == 4 ? 2 : 1;
  const int rows = per_page / columns;
  const double w = (whole.width - (columns - 1) * kShareGap) / columns;
  const double h = (whole.height - (rows - 1) * kShareGap) / rows;
  return {whole.x + (index % columns) * (w + kShareGap),
          whole.y + (index / columns) * (h + kShareGap), w, h};
}

// The clue of word in the style's list, or "" when it has none.
std::string ClueOf(const SheetStyle& style, const std::string& word) {
  auto found = std::find_if(style.clues.begin(), style.clues.end(),
                            [&](const model::Clue& clue) { return clue.word == word; });
  return found == style.clues.end() ? "" : found->text;
}

// What the puzzle page lists: its numbered clues, its words, or how many there are;
// then with a message the line to write it on.
BankContent PuzzleBank(const SheetStyle& style, const model::Puzzle& puzzle) {
  BankContent bank;
  const int count = static_cast<int>(puzzle.words.size());
  if (style.no_bank) {
    bank.notes.push_back(count == 1 ? "One word is hidden in this puzzle."
                                    : std::to_string(count) + " words are hidden in this puzzle.");
  } else if (!style.clues.empty()) {
    for (int i = 0; i < count; ++i) {
      bank.lines.push_back(std::to_string(i + 1) + ". " + ClueOf(style, puzzle.words[i]));
    }
  } else {
    bank.words = puzzle.words;
  }
  if (!style.message.empty()) {
    bank.notes.push_back("The leftover letters, row by row, spell a hidden message:");
    bank.notes.push_back(std::string(40, '_'));
  }
  return bank;
}

// What the key lists: each number with its word and clue, or the words; then the
// message.
BankContent KeyBank(const SheetStyle& style, const model::Puzzle& puzzle) {
  BankContent bank;
  if (!style.clues.empty()) {
    for (size_t i = 0; i < puzzle.words.size(); ++i) {
      bank.lines.push_back(std::to_string(i + 1) + ". " + puzzle.words[i] + " \u2013 " +
                           ClueOf(style, puzzle.words[i]));
    }
  } else {
    bank.words = puzzle.words;
  }
  if (!style.message.empty()) {
    bank.notes.push_back("Hidden message: " + terminal::Upper(style.message));
  }
  return bank;
}

// The sentence under a puzzle's title as the style has it.
std::string Sentence(const SheetStyle& style, const model::Puzzle& puzzle) {
  if (!style.instructions.empty()) return style.instructions;
  if (style.clues.empty() || style.no_bank) return InstructionText(puzzle);
  return "Each clue below tells one of the hidden words. " + InstructionText(puzzle);
}

// The texts of the page to solve, puzzle index of count.
PageTexts PuzzleTexts(const SheetStyle& style, const model::Puzzle& puzzle, int index, int count) {
  return {false,
          style.title.empty() ? TitleText(puzzle.name) : style.title,
          style.per_page == 4 ? "Name ____________  Date ________"
                              : "Name ____________________    Date ____________",
          Sentence(style, puzzle),
          PuzzleBank(style, puzzle),
          "puzzle " + std::to_string(index) + " of " + std::to_string(count)};
}

// The texts of the puzzle's answer key.
PageTexts KeyTexts(const SheetStyle& style, const model::Puzzle& puzzle, std::uint32_t seed,
                   int index, int count) {
  std::string name =
      style.title.empty() ? std::string(terminal::TrimRight(puzzle.name)) : style.title;
  return {true,
          "ANSWER KEY \u2013 " + name,
          "seed " + std::to_string(seed),
          "Each hidden word lies on a coloured band.",
          KeyBank(style, puzzle),
          "answer key " + std::to_string(index) + " of " + std::to_string(count)};
}

}  // namespace

SheetDocument::SheetDocument(Paper paper, bool large_print, std::string_view list_name,
                             PageWriter writer, SheetStyle style)
    : output_{std::move(writer), nullptr},
      large_print_(large_print),
      style_(std::move(style)),
      width_(paper == Paper::kLetter ? kLetterWidth : kA4Width),
      height_(paper == Paper::kLetter ? kLetterHeight : kA4Height),
      shapes_(std::make_unique<SheetShapes>()) {
  if (style_.family.empty()) style_.family = kSheetFamily;
  CheckSheetFont(style_.family.c_str());
  surface_ = cairo_pdf_surface_create_for_stream(WriteOut, &output_, width_, height_);
  cr_ = cairo_create(surface_);
  const std::string title = style_.title.empty() ? TitleText(list_name) : style_.title;
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
  const std::string creator = "QUILLORAMA " + std::string(console::kVersion);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, creator.c_str());
}

SheetDocument::~SheetDocument() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void SheetDocument::AddShare(const model::Puzzle& puzzle, std::uint32_t seed,
                             const PageTexts& texts) {
  if (texts.key && !keys_begun_ && shares_used_ > 0) {
    cairo_show_page(cr_);
    shares_used_ = 0;
  }
  keys_begun_ = keys_begun_ || texts.key;
  const Region region = ShareRegion(width_, height_, style_.per_page, shares_used_);
  DrawPuzzle(cr_, region, {style_.family, large_print_, style_.per_page > 1}, puzzle, seed, texts,
             *shapes_);
  if (++shares_used_ == style_.per_page) {
    cairo_show_page(cr_);
    shares_used_ = 0;
  }
  Check();
}

void SheetDocument::AddPuzzlePage(const model::Puzzle& puzzle, std::uint32_t seed, int index,
                                  int count) {
  PageTexts texts = PuzzleTexts(style_, puzzle, index, count);
  const PageTexts key = KeyTexts(style_, puzzle, seed, index, count);
  texts.pair = &key;
  AddShare(puzzle, seed, texts);
}

void SheetDocument::AddKeyPage(const model::Puzzle& puzzle, std::uint32_t seed, int index,
                               int count) {
  PageTexts texts = KeyTexts(style_, puzzle, seed, index, count);
  const PageTexts solve = PuzzleTexts(style_, puzzle, index, count);
  texts.pair = &solve;
  AddShare(puzzle, seed, texts);
}

void SheetDocument::Finish() {
  if (shares_used_ > 0) cairo_show_page(cr_);
  shares_used_ = 0;
  cairo_surface_finish(surface_);
  Check();
}

void SheetDocument::Check() {
  if (output_.failure) std::rethrow_exception(output_.failure);
  cairo_status_t status = cairo_surface_status(surface_);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_status(cr_);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cannot make the PDF: ") + cairo_status_to_string(status));
  }
}

}  // namespace sheets
