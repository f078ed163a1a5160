// The word bank below a sheet's grid: its columns of words, its wrapped lines and
// notes, measured and drawn at one type size.
#include "sheets/word_bank.h"

#include <algorithm>
#include <cmath>

#include "model/puzzle_text.h"
#include "sheets/glyph_run.h"
#include "sheets/pango_text.h"
#include "sheets/text_measure.h"

namespace sheets {
namespace {

// At most five columns; per word a tick box, a space and the word, in ems of the
// bank's size, and the room between two columns.
constexpr int kBankColumns = 5;
constexpr double kBoxEm = 0.7;
constexpr double kBoxAdvanceEm = 1.2;
constexpr double kColumnGapEm = 1.5;
constexpr double kBankLeading = 1.25;
// Between two wrapped lines, and before the notes, in ems.
constexpr double kLineGapEm = 0.3;
constexpr double kNotesGapEm = 0.6;
constexpr double kBoxLine = 0.6;  // the tick boxes' line width, in points

}  // namespace

WordBank::WordBank(cairo_t* cr, TextMeasure& measure, const std::string& family,
                   const BankContent& content, double width)
    : cr_(cr), family_(family), content_(content), width_(width) {
  for (const std::string& text : content_.words) {
    widest_em_ = std::max(widest_em_, measure.Of(cr, family_, text, 1, false).width);
  }
}

// The columns at type size: as many as the widest word allows, up to five, and
// never more than there are words.
int WordBank::Columns(double size) const {
  const int words = static_cast<int>(content_.words.size());
  double pitch = size * (kBoxAdvanceEm + widest_em_ + kColumnGapEm);
  int columns = static_cast<int>((width_ + size * kColumnGapEm) / pitch);
  return std::clamp(columns, 1, std::max(1, std::min(kBankColumns, words)));
}

double WordBank::WrappedHeight(const std::vector<std::string>& texts, double size) const {
  double height = 0;
  for (const std::string& text : texts) {
    Text line(cr_, family_, text, size, false, width_);
    height += line.Height() + kLineGapEm * size;
  }
  return height;
}

double WordBank::Height(double size) const {
  const long key = std::lround(size * 100);
  if (auto known = heights_.find(key); known != heights_.end()) return known->second;
  const int words = static_cast<int>(content_.words.size());
  double height = 0;
  if (words > 0) height += model::ListRows(words, Columns(size)) * size * kBankLeading;
  height += WrappedHeight(content_.lines, size);
  if (!content_.notes.empty() && height > 0) height += kNotesGapEm * size;
  height += WrappedHeight(content_.notes, size);
  heights_[key] = height;
  return height;
}

void WordBank::Draw(cairo_t* cr, const Region& region, double top, double size) const {
  cairo_set_source_rgb(cr, 0, 0, 0);
  const int words = static_cast<int>(content_.words.size());
  if (words > 0) {
    const int columns = Columns(size);
    const int rows = model::ListRows(words, columns);
    const double pitch = size * (kBoxAdvanceEm + widest_em_ + kColumnGapEm);
    const double left = region.x + (region.width - (columns * pitch - size * kColumnGapEm)) / 2;
    const double box = kBoxEm * size;
    Text word(cr, family_, "", size, false);
    GlyphRun run(cr);
    for (int column = 0; column < columns; ++column) {
      for (int row = 1; row <= rows; ++row) {
        int index = column * rows + row;
        if (index > words) break;
        double x = left + column * pitch;
        double line_top = top + (row - 1) * size * kBankLeading;
        word.SetText(content_.words[index - 1]);
        double baseline = line_top + word.Baseline();
        cairo_rectangle(cr, x, baseline - box, box, box);
        run.Add(word, GlyphsOf(word), x + kBoxAdvanceEm * size, line_top, 0);
      }
    }
    run.Flush();
    // The tick boxes, one path for all.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, kBoxLine);
    cairo_stroke(cr);
    top += rows * size * kBankLeading;
  }
  auto draw_wrapped = [&](const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      Text line(cr, family_, text, size, false, width_);
      line.Draw(cr, region.x, top);
      top += line.Height() + kLineGapEm * size;
    }
  };
  draw_wrapped(content_.lines);
  if (!content_.notes.empty() && (words > 0 || !content_.lines.empty())) top += kNotesGapEm * size;
  draw_wrapped(content_.notes);
}

}  // namespace sheets
