// What a sheet lists below its grid, and its measure and drawing at a type size: the
// words behind tick boxes in columns, or whole lines (numbered clues, the key's
// pairs) wrapped at the width, and closing notes (how many words, the message).
#pragma once

#include <map>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace sheets {

class TextMeasure;

// The box a puzzle is drawn in, in points from the page's top left corner.
struct Region {
  double x;       // left edge
  double y;       // top edge
  double width;   // > 0
  double height;  // > 0
};

// The bank's items, each shown whole.
struct BankContent {
  std::vector<std::string> words;  // tick-boxed, down the columns
  std::vector<std::string> lines;  // one after another, each wrapped
  std::vector<std::string> notes;  // after them, each wrapped
};

class WordBank {
 public:
  // The words' widths come from measure, which keeps them for the document.
  WordBank(cairo_t* cr, TextMeasure& measure, const std::string& family, const BankContent& content,
           double width);

  // The bank's height at type size in points; remembered per size.
  double Height(double size) const;
  // Whether it holds lines, whose measure costs a layout per line and size.
  bool HasLines() const { return !content_.lines.empty(); }
  // Draws the bank from top down in the region's width: the word columns centred.
  void Draw(cairo_t* cr, const Region& region, double top, double size) const;

 private:
  int Columns(double size) const;
  double WrappedHeight(const std::vector<std::string>& texts, double size) const;

  cairo_t* cr_;
  std::string family_;
  BankContent content_;
  double width_;                            // the region's width in points
  double widest_em_ = 0;                    // the widest word at size 1
  mutable std::map<long, double> heights_;  // by size in hundredths of a point
};

}  // namespace sheets
