// The PDF document of the sheets: its stream to the writer, its metadata, its pages
// in turn and the check after each step.
#include <cairo-pdf.h>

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

}  // namespace

SheetDocument::SheetDocument(Paper paper, bool large_print, std::string_view list_name,
                             PageWriter writer)
    : output_{std::move(writer), nullptr},
      large_print_(large_print),
      width_(paper == Paper::kLetter ? kLetterWidth : kA4Width),
      height_(paper == Paper::kLetter ? kLetterHeight : kA4Height) {
  CheckSheetFont(kSheetFamily);
  surface_ = cairo_pdf_surface_create_for_stream(WriteOut, &output_, width_, height_);
  cr_ = cairo_create(surface_);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, TitleText(list_name).c_str());
  const std::string creator = "QUILLORAMA " + std::string(console::kVersion);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, creator.c_str());
}

SheetDocument::~SheetDocument() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void SheetDocument::AddPuzzlePage(const model::Puzzle& puzzle, std::uint32_t seed, int index,
                                  int count) {
  DrawPage(cr_, {width_, height_, large_print_}, puzzle, seed,
           {false, TitleText(puzzle.name), "Name ____________________    Date ____________",
            InstructionText(puzzle),
            "puzzle " + std::to_string(index) + " of " + std::to_string(count)});
  Check();
}

void SheetDocument::AddKeyPage(const model::Puzzle& puzzle, std::uint32_t seed, int index,
                               int count) {
  std::string name(terminal::TrimRight(puzzle.name));
  DrawPage(cr_, {width_, height_, large_print_}, puzzle, seed,
           {true, "ANSWER KEY \u2013 " + name, "seed " + std::to_string(seed),
            "Each hidden word lies on a coloured band.",
            "answer key " + std::to_string(index) + " of " + std::to_string(count)});
  Check();
}

void SheetDocument::Finish() {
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
