// The puzzle sheets as the rest of the program reaches them: a module of their own
// (quillorama-sheets.so, with cairo, pango, fontconfig and libpaper), opened the
// first time a run makes a PDF, reads a PNG mask or checks a sheet font. A run that
// does none of these never loads those libraries, a third of the full-screen
// program's memory.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/shapes.h"
#include "sheets/png_mask.h"
#include "sheets/puzzle_sheet.h"

namespace sheets {

// What the module offers; each is the function of the same name in sheets/.
class SheetLibrary {
 public:
  virtual ~SheetLibrary() = default;
  virtual Paper SystemPaper() const = 0;
  virtual std::unique_ptr<Document> OpenDocument(Paper paper, bool large_print,
                                                 std::string_view list_name, PageWriter writer,
                                                 SheetStyle style) const = 0;
  virtual std::string SheetFontProblem(const char* family) const = 0;
  virtual std::string ReadPngMask(const std::string& path, int side, PngScale scale,
                                  model::CellMask& mask) const = 0;
};

// The module, opened on the first call from any thread and kept for the run: the one
// beside the program (a build tree), else in lib/quillorama under the prefix the
// program runs from, else under the configured prefix. Raises std::runtime_error "the
// puzzle sheets cannot be loaded (why)" when none can be opened.
const SheetLibrary& Sheets();

}  // namespace sheets

// The module's entry: its one library. Looked up by this name.
extern "C" const sheets::SheetLibrary* quillorama_sheet_library();
