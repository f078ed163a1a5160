// Masks from PNG pictures, read with cairo: the picture's dark pixels (luminance under
// one half once it lies on white, so transparent pixels count as light) become the
// puzzle's cells, the box of the dark part scaled to the grid (the light margins
// round it would only be holes). Reading pixels draws nothing the
// user sees; it lives with the sheets because cairo does, and the model stays free of
// any picture library.
#pragma once

#include <string>

#include "model/shapes.h"

namespace sheets {

// How a picture's box becomes the grid's: stretched to side x side, or with its own
// aspect ratio, its longer edge side cells long.
enum class PngScale { kSquare, kAspect };

// The width and height, in cells, that a picture of pixel_width x pixel_height takes
// at side (1..21) scaled as scale says; each at least 1.
void ScaledSize(int pixel_width, int pixel_height, int side, PngScale scale, int& width,
                int& height);

// The mask the PNG picture at path makes at side (1..21): a cell belongs when at least
// half of the picture under it is dark. "" when it is good, else why not: a file that
// cannot be read or is no PNG, a picture with no dark pixel, or none that makes a cell.
std::string ReadPngMask(const std::string& path, int side, PngScale scale, model::CellMask& mask);

}  // namespace sheets
