// Text pictures of masks: a picture read cell by cell, every mistake named by its
// line, and the file a picture comes from, unreadable ones included.
#include "model/mask_picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "files/disk_test.h"

namespace {

using model::CellMask;

class MaskPicture : public testing_support::DiskTestOn<::testing::Test> {};

TEST_F(MaskPicture, CellsRowByRow) {
  // CR LF ends, a short row, a row of holes and empty lines after the last row.
  CellMask mask;
  ASSERT_EQ(model::ParseMaskPicture("..#..\r\n.###\n.....\n#####\n\n\r\n", mask), "");
  const char* const rows[] = {"..#..", ".###.", ".....", "#####"};
  ASSERT_EQ(mask.width(), 5);
  ASSERT_EQ(mask.height(), 4);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) EXPECT_EQ(mask.Has(r, c), rows[r][c] == '#') << r << "," << c;
  }
  EXPECT_EQ(mask.CellCount(), 9);
  // The largest picture, without a final line feed.
  std::string full;
  for (int r = 0; r < 21; ++r) full += std::string(21, '#') + (r < 20 ? "\n" : "");
  ASSERT_EQ(model::ParseMaskPicture(full, mask), "");
  EXPECT_EQ(mask.CellCount(), 441);
}

TEST_F(MaskPicture, EveryMistakeNamesItsLine) {
  struct Case {
    std::string text;
    const char* error;
  };
  const std::string row21(21, '#');
  std::string tall;
  for (int r = 0; r < 22; ++r) tall += "#\n";
  for (const Case& c : {
           Case{"##\n#x\n", "line 2: 'x' in column 2 is neither # (a cell) nor . (none)"},
           Case{"# #\n", "line 1: ' ' in column 2 is neither # (a cell) nor . (none)"},
           Case{"##\n#\r#\n", "line 2: '\\x0d' in column 2 is neither # (a cell) nor . (none)"},
           Case{"#\n\n#\t\n", "line 3: '\\x09' in column 2 is neither # (a cell) nor . (none)"},
           Case{"", "line 1: the picture is empty"},
           Case{"\n\r\n\n", "line 1: the picture is empty"},
           Case{"...\n..\n", "lines 1 to 2: no cell (#) in the picture"},
           Case{row21 + "\n" + row21 + "#\n", "line 2: 22 columns, more than 21"},
           Case{tall, "line 22: more than 21 rows"},
       }) {
    CellMask mask = model::RectangleMask(3, 3);
    EXPECT_EQ(model::ParseMaskPicture(c.text, mask), c.error) << c.text;
    EXPECT_EQ(mask, model::RectangleMask(3, 3)) << "a bad picture leaves the mask as it was";
  }
}

TEST_F(MaskPicture, FromAFile) {
  Put("HEART.TXT", ".#.#.\n#####\n.###.\n..#..\n");
  CellMask mask;
  ASSERT_EQ(model::ReadMaskPicture("HEART.TXT", mask), "");
  EXPECT_EQ(mask.CellCount(), 11);
  EXPECT_TRUE(mask.Has(0, 1) && mask.Has(3, 2) && !mask.Has(3, 1));
  Put("BAD.TXT", "#\n#?\n");
  EXPECT_EQ(model::ReadMaskPicture("BAD.TXT", mask),
            "line 2: '?' in column 2 is neither # (a cell) nor . (none)");
}

TEST_F(MaskPicture, FilesThatCannotBeRead) {
  CellMask mask;
  EXPECT_EQ(model::ReadMaskPicture("NONE.TXT", mask),
            "cannot read NONE.TXT: No such file or directory");
  std::filesystem::create_directory("FOLDER");
  EXPECT_EQ(model::ReadMaskPicture("FOLDER", mask), "cannot read FOLDER: not a file");
  // A FIFO no one writes to is refused at once, never waited on.
  ASSERT_EQ(::mkfifo("PIPE", 0644), 0);
  EXPECT_EQ(model::ReadMaskPicture("PIPE", mask), "cannot read PIPE: not a file");
  Put("HUGE.TXT", std::string(5000, '#'));
  EXPECT_EQ(model::ReadMaskPicture("HUGE.TXT", mask),
            "cannot read HUGE.TXT: too large for a picture of 21 x 21");
  Put("SHUT.TXT", "#\n");
  ASSERT_EQ(::chmod("SHUT.TXT", 0), 0);
  EXPECT_EQ(AsNobody([] {
              CellMask shut;
              return model::ReadMaskPicture("SHUT.TXT", shut) ==
                             "cannot read SHUT.TXT: Permission denied"
                         ? 0
                         : 1;
            }),
            0);
  EXPECT_EQ(mask, CellMask()) << "no failure touches the mask";
}

}  // namespace
