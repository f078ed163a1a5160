// The fit of a list in a mask: the cells its letters need at their letter limit's
// density, and the longest word a mask can hold along the directions of a set, bounded
// as the placement bounds words in their grid.
#include "model/mask_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "model/directions.h"
#include "model/mask_picture.h"

namespace {

using model::DirectionBit;

model::CellMask Drawn(const char* picture) {
  model::CellMask mask;
  EXPECT_EQ(model::ParseMaskPicture(picture, mask), "");
  return mask;
}

TEST(MaskFit, CellsNeededFollowTheLetterLimit) {
  struct Case {
    int letters;
    float average;
    int cells;
  };
  for (Case c : {Case{445, 7.6f, 441}, Case{444, 5, 441}, Case{100, 5, 100}, Case{89, 7, 89},
                 Case{90, 7, 90}, Case{100, 7.9f, 105}, Case{100, 8.5f, 111}, Case{100, 9.5f, 118},
                 Case{100, 11, 122}, Case{363, 10, 441}, Case{452, 7, 441}, Case{0, 0, 0}}) {
    EXPECT_EQ(model::CellsNeeded(c.letters, c.average), c.cells)
        << c.letters << " letters of " << c.average;
  }
}

TEST(MaskFit, TheLongestRunInTheDirectionsOfTheSet) {
  const model::CellMask mask = Drawn(
      "#####..\n"
      "##...#.\n"
      "#.#..#.\n"
      "#..#.#.\n"
      "#...##.\n"
      "#####.#\n"
      "#######\n");
  struct Case {
    int set;
    int longest;
  };
  // The bottom row and the first column run the whole box, but a word reading right
  // or down never takes the last column or row; the rising diagonal from the bottom
  // row holds 4 reading up (NE) and 3 reading down (SW), which may not start there.
  for (Case c :
       {Case{DirectionBit(2), 7}, Case{DirectionBit(7), 6}, Case{DirectionBit(4), 7},
        Case{DirectionBit(5), 6}, Case{DirectionBit(1), 5}, Case{DirectionBit(8), 5},
        Case{DirectionBit(6), 4}, Case{DirectionBit(3), 3},
        Case{DirectionBit(8) | DirectionBit(3), 5}, Case{model::kAllDirections, 7}, Case{0, 0}}) {
    EXPECT_EQ(model::LongestRun(mask, c.set), c.longest) << c.set;
  }
}

// A full square of side n holds a word of n letters only reading left, up or up to the
// left, as the placement's bounds allow.
TEST(MaskFit, AWordAsLongAsTheSideReadsOnlyLeftOrUp) {
  const model::CellMask square = model::RectangleMask(5, 5);
  for (int d = 1; d <= 8; ++d) {
    const bool whole = d == 1 || d == 2 || d == 4;
    EXPECT_EQ(model::LongestRun(square, DirectionBit(d)), whole ? 5 : 4) << d;
  }
  const model::CellMask strip = model::RectangleMask(7, 3);
  EXPECT_EQ(model::LongestRun(strip, DirectionBit(2)), 7);
  EXPECT_EQ(model::LongestRun(strip, DirectionBit(7)), 6);
  EXPECT_EQ(model::LongestRun(strip, DirectionBit(4)), 3);
  EXPECT_EQ(model::LongestRun(strip, DirectionBit(5)), 2);
}

TEST(MaskFit, AListFitsWhenItsCellsAndItsLongestWordDo) {
  const model::CellMask heart = model::ShapeMask(model::Shape::kHeart, 9, 9);  // 48 cells
  const int across = DirectionBit(7) | DirectionBit(2);
  struct Case {
    int letters;
    int longest;
    int set;
    bool fits;
  };
  for (Case c : {Case{48, 9, across, true}, Case{49, 9, across, false}, Case{40, 10, across, false},
                 Case{40, 9, DirectionBit(7), false}, Case{40, 8, DirectionBit(7), true},
                 Case{40, 9, DirectionBit(5), false}}) {
    const model::MaskFit fit = model::MeasureFit(heart, c.letters, 5, c.longest, c.set);
    EXPECT_EQ(fit.cells, 48);
    EXPECT_EQ(fit.longest_word, c.longest);
    EXPECT_EQ(fit.Fits(), c.fits) << c.letters << " letters, longest " << c.longest << ", set "
                                  << c.set << ": needs " << fit.cells_needed << ", run "
                                  << fit.longest_run;
  }
}

// CAT, DOG and HORSE: 11 letters need 11 cells; the heart has 8 at side 4 and 16 at
// side 5, where its widest row holds HORSE reading left but not reading right.
TEST(MaskFit, TheSmallestSideOfAShapeForAList) {
  const float average = 11.0f / 3;
  EXPECT_EQ(model::SmallestShapeSide(model::Shape::kHeart, 11, average, 5, model::kAllDirections),
            5);
  EXPECT_EQ(
      model::SmallestShapeSide(model::Shape::kHeart, 11, average, 5, model::LevelDirections(1)), 6);
  EXPECT_EQ(model::SmallestShapeSide(model::Shape::kStar, 300, 7, 12, model::kAllDirections), 0);
  const int side =
      model::SmallestShapeSide(model::Shape::kDiamond, 114, 5, 8, model::kAllDirections);
  EXPECT_EQ(side, 15);  // 114 letters need 113 cells; side 14 has 112, side 15 113
}

}  // namespace
