// The grid's outline on the command line: --width and --height for a rectangle,
// --shape for a built-in figure, --mask for a picture (text, or a PNG by its name).
// They hold in both modes, as the rules do.
#pragma once

#include <string>

#include "model/grid_outline.h"

namespace cli {

// The outline options as given.
struct OutlineRequest {
  int width = 0;      // 0, or 3..21
  int height = 0;     // 0, or 3..21
  std::string shape;  // "" or the name as given
  std::string mask;   // "" or the picture's file
};

// The outline the request asks for into outline, a picture read at once so that a
// bad one is refused before anything runs; "" when it is good, else the usage error:
// an unknown shape (with the list), --shape with --mask, --mask with --width or
// --height, a picture that cannot be read, holds another character or no cell.
std::string SettleOutline(const OutlineRequest& request, model::GridOutline& outline);

}  // namespace cli
