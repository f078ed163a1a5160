// The grid's outline on the command line: rectangles, shapes and masks in either
// mode, a PNG picture's cells at each side asked for, and the usage error of each
// bad outline.
#include "cli/outline_options.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/parse.h"
#include "files/disk_test.h"

namespace {

using cli::Mode;

using cli_test::Parse;

class OutlineOptions : public testing_support::DiskTestOn<::testing::Test> {
 protected:
  // A 4 x 2 pixel PNG, black but for its top right pixel.
  static void WriteNotched(const std::string& name) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 2);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 3, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, name.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
  }
};

TEST_F(OutlineOptions, RectanglesShapesAndMasksInEitherMode) {
  EXPECT_TRUE(Parse({}).outline.IsSquare());
  EXPECT_TRUE(Parse({"--puzzle", "W"}).outline.IsSquare());

  cli::CommandLine heart = Parse({"--shape", "Heart"});
  EXPECT_EQ(heart.mode, Mode::kInteractive);
  ASSERT_TRUE(heart.outline.shape);
  EXPECT_EQ(*heart.outline.shape, model::Shape::kHeart);
  EXPECT_EQ(model::OutlineMask(heart.outline, 15), model::ShapeMask(model::Shape::kHeart, 15, 15));

  cli::CommandLine wide = Parse({"--puzzle", "W", "--width=21", "--height", "13", "--shape=star"});
  EXPECT_EQ(wide.mode, Mode::kBatch);
  EXPECT_EQ(model::OutlineMask(wide.outline, 9), model::ShapeMask(model::Shape::kStar, 21, 13));
  EXPECT_FALSE(wide.outline.FollowsSide());

  // One of width and height alone takes the side for the other.
  cli::CommandLine tall = Parse({"--height", "17"});
  EXPECT_EQ(model::OutlineMask(tall.outline, 9), model::RectangleMask(9, 17));

  Put("cross.txt", ".#.\n###\n.#.\n");
  cli::CommandLine cross = Parse({"--mask", "cross.txt", "--puzzle", "W"});
  ASSERT_EQ(cross.mode, Mode::kBatch) << cross.error;
  const model::CellMask mask = model::OutlineMask(cross.outline, 21);
  EXPECT_EQ(mask.width(), 3);
  EXPECT_EQ(mask.CellCount(), 5);
  EXPECT_FALSE(mask.Has(0, 0));
  EXPECT_TRUE(mask.Has(1, 0));

  // A PNG scales to each side with its aspect ratio, its light pixel a hole.
  WriteNotched("notch.PNG");
  cli::CommandLine png = Parse({"--mask", "notch.PNG"});
  ASSERT_EQ(png.mode, Mode::kInteractive) << png.error;
  for (int side : {8, 12}) {
    const model::CellMask cells = model::OutlineMask(png.outline, side);
    EXPECT_EQ(cells.width(), side);
    EXPECT_EQ(cells.height(), side / 2);
    EXPECT_EQ(cells.CellCount(), side * side / 2 - side * side / 16) << side;
    EXPECT_TRUE(cells.Has(0, 0));
    EXPECT_FALSE(cells.Has(0, side - 1));
    EXPECT_TRUE(cells.Has(side / 2 - 1, side - 1));
  }
}

TEST_F(OutlineOptions, EachBadOutlineIsAUsageError) {
  Put("bad.txt", "###\n#x#\n");
  Put("none.txt", "...\n...\n");
  Put("empty.txt", "");
  Put("fake.png", "not a picture");
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--shape", "blob"},
       "--shape: unknown shape 'blob'; use circle, diamond, heart, star, triangle, hexagon, "
       "octagon, tree"},
      {{"--shape="},
       "--shape: unknown shape ''; use circle, diamond, heart, star, triangle, "
       "hexagon, octagon, tree"},
      {{"--width", "2"}, "--width must be a number from 3 to 21"},
      {{"--puzzle", "W", "--width", "22"}, "--width must be a number from 3 to 21"},
      {{"--height", "x"}, "--height must be a number from 3 to 21"},
      {{"--shape", "heart", "--mask", "bad.txt"}, "--shape and --mask cannot be given together"},
      {{"--mask", "none.txt", "--width", "9"},
       "--mask gives the grid its own size: --width and --height cannot go with it"},
      {{"--mask", "bad.txt"}, "--mask: line 2: 'x' in column 2 is neither # (a cell) nor . (none)"},
      {{"--mask", "none.txt"}, "--mask: lines 1 to 2: no cell (#) in the picture"},
      {{"--mask", "empty.txt"}, "--mask: line 1: the picture is empty"},
      {{"--mask", "missing.txt"}, "--mask: cannot read missing.txt: No such file or directory"},
      {{"--mask", ""}, "--mask needs a file name"},
  };
  for (const Case& c : cases) {
    cli::CommandLine line = Parse(c.args);
    EXPECT_EQ(line.mode, Mode::kUsageError) << c.args[0];
    EXPECT_EQ(line.error, c.error) << c.args[0];
  }
  cli::CommandLine fake = Parse({"--mask", "fake.png"});
  EXPECT_EQ(fake.mode, Mode::kUsageError);
  EXPECT_TRUE(fake.error.starts_with("--mask: ")) << fake.error;
}

}  // namespace
