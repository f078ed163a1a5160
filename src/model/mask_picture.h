// Masks drawn as text: one line a row, '#' for a cell of the puzzle and '.' for none,
// at most 21 rows of 21. A line shorter than the longest ends in holes; a carriage
// return before a line's end and empty lines after the last row are let pass.
#pragma once

#include <string>
#include <string_view>

#include "model/shapes.h"

namespace model {

// The mask the picture draws into mask; "" when it is good, else what is wrong with
// it, naming the line ("line 2: ...").
std::string ParseMaskPicture(std::string_view text, CellMask& mask);

// Opens the picture file at path for reading: its descriptor (the caller closes it)
// and its size in bytes, and ""; else why it cannot be read ("cannot read NAME: ..."),
// with nothing left open. Anything but a regular file is refused, never waited on.
std::string OpenPicture(const std::string& path, int& fd, long& size);

// The mask the picture in the file at path draws, as ParseMaskPicture gives it, or
// why the file cannot be read.
std::string ReadMaskPicture(const std::string& path, CellMask& mask);

}  // namespace model
