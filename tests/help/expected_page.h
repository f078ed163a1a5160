// Expected help and introduction pages built from their tables, independently of
// the drawing code: the page cleared, the boxes, then every text cell by cell.
#pragma once

#include <string_view>
#include <vector>

#include "terminal/backend.h"

namespace help_test {

struct Text {
  int row, col, fg, bg;
  std::string_view text;
};

struct Box {
  int top, left, bottom, right, fg, bg;
};

struct Expected {
  int fg, bg;  // the colours the page is cleared in
  std::vector<Box> boxes;
  std::vector<Text> texts;
};

// The page as it must stand. Uses page 0 of the console as scratch for the boxes.
terminal::Page Render(const Expected& page);

}  // namespace help_test
