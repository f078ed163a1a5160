// The outline options turned into the grid's outline. A PNG picture is read once per
// side it is asked at and kept.
#include "cli/outline_options.h"

#include <strings.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include "model/mask_picture.h"
#include "model/sizes.h"
#include "sheets/sheet_library.h"

namespace cli {
namespace {

// Whether the name ends in .png, in any case.
bool NamesPng(const std::string& name) {
  return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".png") == 0;
}

// The cells the PNG picture at path makes at side, or why it makes none: a picture
// that cannot be read, or sheets that cannot be loaded.
std::string ReadPng(const std::string& path, int side, model::CellMask& mask) {
  try {
    return sheets::Sheets().ReadPngMask(path, side, sheets::PngScale::kAspect, mask);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

// The PNG picture's cells at each side, read when first asked for; a side the
// picture cannot be read at (it changed since) gives no cell.
model::PictureCells PngCells(const std::string& path) {
  auto kept =
      std::make_shared<std::array<std::optional<model::CellMask>, model::kLargestSide + 1>>();
  return [path, kept](int side) {
    std::optional<model::CellMask>& mask = (*kept)[side];
    if (!mask) {
      model::CellMask read;
      ReadPng(path, side, read);
      mask = read;
    }
    return *mask;
  };
}

}  // namespace

std::string SettleOutline(const OutlineRequest& request, model::GridOutline& outline) {
  outline = {};
  outline.width = request.width;
  outline.height = request.height;
  if (request.shape) {
    if (!request.mask.empty()) return "--shape and --mask cannot be given together";
    outline.shape = model::ShapeNamed(*request.shape);
    if (!outline.shape) {
      return "--shape: unknown shape '" + *request.shape + "'; use " + model::ShapeNames();
    }
  }
  if (request.mask.empty()) return "";
  if (request.width != 0 || request.height != 0) {
    return "--mask gives the grid its own size: --width and --height cannot go with it";
  }
  model::CellMask mask;
  const bool png = NamesPng(request.mask);
  const std::string why = png ? ReadPng(request.mask, model::kLargestSide, mask)
                              : model::ReadMaskPicture(request.mask, mask);
  if (!why.empty()) return "--mask: " + why;
  outline.picture = png ? PngCells(request.mask) : [mask](int) { return mask; };
  return "";
}

}  // namespace cli
