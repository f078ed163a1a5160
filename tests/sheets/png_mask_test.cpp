// PNG masks: pictures made here with cairo, read back cell by cell at their own size
// and scaled, with transparency and grey on either side of one half, light margins
// cut off, and the files that give no mask.
#include "sheets/png_mask.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "files/disk_test.h"

namespace {

using model::CellMask;
using sheets::PngScale;

class PngMask : public testing_support::DiskTestOn<::testing::Test> {
 protected:
  // Writes a picture of rows (one character a block of scale x scale pixels): '#'
  // black, '.' white, ' ' black but transparent, 'd' grey just darker than one half,
  // 'l' just lighter.
  static void Write(const std::string& name, std::initializer_list<const char*> rows, int scale) {
    const int w = static_cast<int>(std::string(*rows.begin()).size());
    const int h = static_cast<int>(rows.size());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * scale, h * scale);
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    int r = 0;
    for (const char* row : rows) {
      for (int c = 0; c < w; ++c) {
        const char k = row[c];
        const double grey = k == 'd' ? 0.48 : k == 'l' ? 0.52 : k == '.' ? 1 : 0;
        cairo_set_source_rgba(cr, grey, grey, grey, k == ' ' ? 0 : 1);
        cairo_rectangle(cr, c * scale, r * scale, scale, scale);
        cairo_fill(cr);
      }
      ++r;
    }
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, name.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
  }

  static std::string Rows(const CellMask& mask) {
    std::string text;
    for (int r = 0; r < mask.height(); ++r) {
      for (int c = 0; c < mask.width(); ++c) text += mask.Has(r, c) ? '#' : '.';
      text += '\n';
    }
    return text;
  }
};

TEST_F(PngMask, DarkPixelsBecomeCellsCellByCell) {
  Write("M.PNG", {"#.d l", ".#l.#", "d ###", "##.##", "#...#"}, 1);
  CellMask mask;
  ASSERT_EQ(sheets::ReadPngMask("M.PNG", 5, PngScale::kSquare, mask), "");
  EXPECT_EQ(Rows(mask), "#.#..\n.#..#\n#.###\n##.##\n#...#\n");
}

TEST_F(PngMask, ScaledDownEachCellTakesTheDarkShareOfItsPixels) {
  // 4 x 4 pixels a cell: a cell half dark belongs, one dark to a quarter does not.
  Write("HALF.PNG", {"##..", "##.#", "##..", "...#"}, 2);
  CellMask mask;
  ASSERT_EQ(sheets::ReadPngMask("HALF.PNG", 2, PngScale::kSquare, mask), "");
  EXPECT_EQ(Rows(mask), "#.\n#.\n");
  // Cell for pixel, each block of the picture is 2 x 2 cells.
  ASSERT_EQ(sheets::ReadPngMask("HALF.PNG", 8, PngScale::kSquare, mask), "");
  EXPECT_EQ(Rows(mask),
            "####....\n####....\n####..##\n####..##\n####....\n####....\n"
            "......##\n......##\n");
}

// The light margins round the dark part are cut off before the picture is scaled.
TEST_F(PngMask, LightMarginsAreCutOff) {
  Write("BARE.PNG", {"#.#", "###", ".#."}, 4);
  Write("FRAMED.PNG", {"......", "..#.#.", "..###.", "...#..", "......"}, 4);
  CellMask bare;
  CellMask framed;
  ASSERT_EQ(sheets::ReadPngMask("BARE.PNG", 6, PngScale::kAspect, bare), "");
  ASSERT_EQ(sheets::ReadPngMask("FRAMED.PNG", 6, PngScale::kAspect, framed), "");
  EXPECT_EQ(Rows(framed), "##..##\n##..##\n######\n######\n..##..\n..##..\n");
  EXPECT_EQ(framed, bare);
}

TEST_F(PngMask, TheAspectRatioAtTheSide) {
  Write("WIDE.PNG", {"######", "#....#", "######"}, 3);  // 18 x 9 pixels
  CellMask mask;
  ASSERT_EQ(sheets::ReadPngMask("WIDE.PNG", 12, PngScale::kAspect, mask), "");
  EXPECT_EQ(mask.width(), 12);
  EXPECT_EQ(mask.height(), 6);
  EXPECT_EQ(Rows(mask),
            "############\n############\n##........##\n##........##\n############\n"
            "############\n");
  ASSERT_EQ(sheets::ReadPngMask("WIDE.PNG", 12, PngScale::kSquare, mask), "");
  EXPECT_EQ(mask.height(), 12);
  struct Case {
    int w, h, side;
    PngScale scale;
    int width, height;
  };
  for (Case c :
       {Case{100, 50, 21, PngScale::kAspect, 21, 10},  // 10.5 rounds to even
        Case{50, 100, 21, PngScale::kAspect, 10, 21}, Case{300, 100, 21, PngScale::kAspect, 21, 7},
        Case{1000, 1, 9, PngScale::kAspect, 9, 1}, Case{40, 30, 15, PngScale::kSquare, 15, 15}}) {
    int width = 0;
    int height = 0;
    sheets::ScaledSize(c.w, c.h, c.side, c.scale, width, height);
    EXPECT_EQ(width, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(height, c.height) << c.w << "x" << c.h;
  }
}

TEST_F(PngMask, PicturesThatGiveNoMask) {
  CellMask mask;
  EXPECT_EQ(sheets::ReadPngMask("NONE.PNG", 9, PngScale::kSquare, mask),
            "cannot read NONE.PNG: No such file or directory");
  Put("TEXT.PNG", "##\n##\n");
  EXPECT_EQ(sheets::ReadPngMask("TEXT.PNG", 9, PngScale::kSquare, mask),
            "TEXT.PNG: no PNG picture (error while reading from input stream)");
  Write("LIGHT.PNG", {"l. ", " .l"}, 1);
  EXPECT_EQ(sheets::ReadPngMask("LIGHT.PNG", 3, PngScale::kAspect, mask),
            "LIGHT.PNG: no dark pixel in the picture");
  Write("SPECKS.PNG", {"#....", ".....", ".....", ".....", "....#"}, 2);
  EXPECT_EQ(sheets::ReadPngMask("SPECKS.PNG", 2, PngScale::kSquare, mask),
            "SPECKS.PNG: no dark part makes a cell at 2 x 2");
  EXPECT_EQ(mask, CellMask()) << "no failure touches the mask";
}

}  // namespace
