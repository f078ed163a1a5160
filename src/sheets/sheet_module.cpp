// The sheets module's entry: the library's functions, handed to the program that
// opened the module.
#include <memory>

#include "sheets/fonts.h"
#include "sheets/sheet_library.h"

namespace sheets {
namespace {

class ModuleLibrary : public SheetLibrary {
 public:
  Paper SystemPaper() const override { return sheets::SystemPaper(); }
  std::unique_ptr<Document> OpenDocument(Paper paper, bool large_print, std::string_view list_name,
                                         PageWriter writer, SheetStyle style) const override {
    return std::make_unique<SheetDocument>(paper, large_print, list_name, std::move(writer),
                                           std::move(style));
  }
  std::string SheetFontProblem(const char* family) const override {
    return sheets::SheetFontProblem(family);
  }
  std::string ReadPngMask(const std::string& path, int side, PngScale scale,
                          model::CellMask& mask) const override {
    return sheets::ReadPngMask(path, side, scale, mask);
  }
};

}  // namespace
}  // namespace sheets

extern "C" const sheets::SheetLibrary* quillorama_sheet_library() {
  static const sheets::ModuleLibrary library;
  return &library;
}
