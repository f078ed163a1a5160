// DrawBox, EditField and HeaderPanel.
#include "widgets/widgets.h"

#include "console/screen.h"
#include "model/puzzle_text.h"
#include "model/state.h"
#include "play/state.h"
#include "support/screen_test.h"
#include "widgets/state.h"

namespace {

using namespace console;
using testing_support::ScreenTest;

class WidgetsTest : public ScreenTest {
 protected:
  // Runs an entry field of max_len at (23, 3) over the queued keys.
  void RunField(int max_len) {
    widgets::DialogState& s = widgets::state();
    widgets::EditField(23, 3, s.entry_text, max_len, s.abort_flag);
  }
};

TEST_F(WidgetsTest, DrawBoxFrameFillAndShadow) {
  widgets::DrawBox(12, 15, 18, 65, kWhite, kCyan);
  const std::string b = "\xBA";
  EXPECT_TEXT(12, 15, "\xC9" + std::string(49, '\xCD') + "\xBB", kWhite, kCyan);
  EXPECT_TEXT(13, 15, b + std::string(49, ' ') + b, kWhite, kCyan);
  EXPECT_TEXT(18, 15, "\xC8" + std::string(49, '\xCD') + "\xBC", kWhite, kCyan);
  for (int r = 13; r <= 19; ++r) EXPECT_TEXT(r, 66, "\xDB\xDB", kDarkGrey, kBlue);
  EXPECT_TEXT(19, 17, std::string(50, '\xDB'), kDarkGrey, kBlue);
  EXPECT_TEXT(12, 66, "  ", kGrey, kBlack);  // no shadow beside the top row
  EXPECT_TEXT(19, 15, "  ", kGrey, kBlack);  // nor below the first two columns
  // The colours stay the box's for the text written next.
  WriteAt(14, 20, "x");
  EXPECT_TEXT(14, 20, "x", kWhite, kCyan);
}

TEST_F(WidgetsTest, DrawBoxAtColumn78PutsItsShadowInColumns79And80) {
  widgets::DrawBox(2, 69, 5, 78, kWhite, kRed);
  EXPECT_TEXT(2, 78, "\xBB", kWhite, kRed);
  EXPECT_TEXT(3, 79, "\xDB\xDB", kDarkGrey, kBlue);
  EXPECT_TEXT(6, 71, std::string(10, '\xDB'), kDarkGrey, kBlue);
}

TEST_F(WidgetsTest, HeaderPanelTexts) {
  widgets::HeaderPanel();
  EXPECT_TEXT(4, 30, "QUILLORAMA Revision 7.0", kBlack, kGrey);
  EXPECT_TEXT(3, 3, "< ESC. >", kWhite, kRed);
  EXPECT_TEXT(4, 5, "QUIT", kWhite, kRed);
  EXPECT_TEXT(3, 71, "< F1 >", kWhite, kRed);
  EXPECT_TEXT(4, 72, "HELP", kWhite, kRed);
}

TEST_F(WidgetsTest, EditFieldCharacterClassesByMaximumLength) {
  struct Case {
    int max_len;
    const char* typed;
    const char* result;
  } cases[] = {
      {12, "ab1c2/:d", "ABCD"},       // letters only, digits ignored
      {8, "a1b2c3d4e5", "A1B2C3D4"},  // letters and digits, stops after eight
      {2, "/7", "/7"},                // codes 47..58: slash and colon too
      {2, ":a9", ":9"},
      {2, "123", "12"},
      {5, "abc123", ""},  // any other length takes nothing
  };
  for (const Case& c : cases) {
    testing_support::ResetStates();
    Type(c.typed);
    Key(terminal::kEnter);
    RunField(c.max_len);
    EXPECT_EQ(widgets::state().entry_text, c.result) << c.max_len << " " << c.typed;
  }
}

TEST_F(WidgetsTest, EditFieldShowsCapitalsWhiteOnBlackAndBackspaceErases) {
  Type("cat");
  Key(terminal::kBackspace);
  Type("r");
  Key(terminal::kEnter);
  RunField(12);
  widgets::DialogState& s = widgets::state();
  EXPECT_EQ(s.entry_text, "CAR");
  EXPECT_EQ(s.abort_flag, 0);
  EXPECT_EQ(s.entry_status, 0);
  EXPECT_TEXT(23, 3, "CAR", kWhite, kBlack);
  EXPECT_EQ(KeyboardToggles(), kCapsOnly);
  EXPECT_FALSE(Cursor().shown);
}

TEST_F(WidgetsTest, EditFieldBackspaceOnEmptyDoesNothingAndAfterAFullFieldLetsOneMore) {
  Key(terminal::kBackspace);
  Type("abc");
  Key(terminal::kBackspace);
  Type("de");
  Key(terminal::kEnter);
  RunField(2);  // takes no letters at all
  EXPECT_EQ(widgets::state().entry_text, "");
  Type("12");
  Type("3");
  Key(terminal::kBackspace);
  Type("4");
  Key(terminal::kEnter);
  RunField(2);
  EXPECT_EQ(widgets::state().entry_text, "14");
  EXPECT_TEXT(23, 3, "14", kWhite, kBlack);
}

TEST_F(WidgetsTest, EditFieldEndings) {
  widgets::DialogState& s = widgets::state();
  Key(terminal::kEnter);
  RunField(12);
  EXPECT_EQ(s.abort_flag, 1);
  EXPECT_EQ(s.entry_status, 2);
  Key(terminal::kEsc);
  RunField(12);
  EXPECT_EQ(s.abort_flag, 1);
  EXPECT_EQ(s.entry_status, 0);
  Type("dog");
  Key(terminal::kEsc);
  RunField(12);
  EXPECT_EQ(s.abort_flag, 1);
  EXPECT_EQ(s.entry_status, 0);
  EXPECT_EQ(s.entry_text, "DOG");
}

TEST_F(WidgetsTest, EditFieldShowsABlockCursorBehindTheText) {
  Type("ab");
  EXPECT_TRUE(RunScript([this] { RunField(12); }));
  EXPECT_TRUE(Cursor().shown);
  EXPECT_EQ(Cursor().top, 1);
  EXPECT_EQ(Cursor().bottom, 7);
  EXPECT_EQ(Cursor().row, 23);
  EXPECT_EQ(Cursor().col, 5);
}

TEST(ColumnCellTest, KeepsExactlyFourteenCharacters) {
  model::ColumnCell cell;
  cell = "CAT";
  EXPECT_EQ(cell.str(), "CAT           ");
  cell = "ABCDEFGHIJKLMNOPQ";
  EXPECT_EQ(cell.str(), "ABCDEFGHIJKLMN");
}

TEST(StateTest, StartValues) {
  testing_support::ResetStates();
  const model::ProgramState& s = model::state();
  const widgets::DialogState& d = widgets::state();
  const play::PlayState& p = play::state();
  EXPECT_EQ(d.blank_line, std::string(80, ' '));
  EXPECT_EQ(s.disguise_label, " OFF ");
  EXPECT_EQ(p.found_fg, 0);
  EXPECT_EQ(p.plain_fg, 2);
  EXPECT_EQ(s.file_name, "");
  EXPECT_EQ(s.word_count + s.selected_count + s.list_changed + s.disguise_on, 0);
}

}  // namespace
