// A journey through the options screen in a real terminal: CREATE, three words
// added, a short word refused, a resize, a delete, disguise on and off; and the first
// random selection after start-up, which differs from start to start.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"
#include "terminal/text.h"

namespace {

using e2e::AddWord;
using e2e::NamedKey;
using e2e::ReachMainMenu;
using e2e::Session;

// An 80-cell row holding each text at its column, spaces elsewhere.
std::string Line(const std::vector<std::pair<int, std::string>>& parts) {
  std::string row(80, ' ');
  for (const auto& [col, text] : parts) row.replace(col - 1, text.size(), text);
  return row;
}

// Checks that the len cells from (row, col) show fg on bg, blinking or not, reading
// the program's output for up to two seconds until they do: a dialog writes its rows
// one after another, so the text waited for may show before the colours that follow.
::testing::AssertionResult Colours(Session& s, int row, int col, int len, int fg, int bg,
                                   bool blink = false) {
  std::string wrong;
  auto shown = [&] {
    for (int c = col; c < col + len; ++c) {
      e2e::CellInfo cell = s.CellAt(row, c);
      if (cell.fg != fg || cell.bg != bg || cell.blink != blink) {
        wrong = "(" + std::to_string(row) + ", " + std::to_string(c) + ") is " +
                std::to_string(cell.fg) + " on " + std::to_string(cell.bg) +
                (cell.blink ? " blinking" : "");
        return false;
      }
    }
    return true;
  };
  if (e2e::WaitUntil(s, shown, 2000)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << ", wanted " << fg << " on " << bg;
}

TEST(OptionsE2eTest, CreateAddRefuseResizeDeleteAndDisguise) {
  Session s("", e2e::FastClock());
  ASSERT_TRUE(ReachMainMenu(s)) << s.Screen();
  s.Type("2");
  ASSERT_TRUE(s.WaitForTextAt(23, 75, " 0<")) << s.Screen();
  s.Settle();
  EXPECT_EQ(s.Row(22), Line({{3, " 1 Add Word "},
                             {17, "2 Delete Word"},
                             {32, "3 Adjust Size"},
                             {47, "4 Disguise"},
                             {59, " 5 Save "},
                             {69, " 6 SELECT"}}));
  EXPECT_TRUE(Colours(s, 22, 17, 13, 7, 1));  // nothing to delete yet

  AddWord(s, "cat", 1);
  AddWord(s, "dog", 2);
  AddWord(s, "horse", 3);
  s.Settle();

  EXPECT_EQ(s.Row(2), Line({{10, "QUILLORAMA PUZZLE :- "},
                            {32, "NEW FILE"},
                            {43, " TOTAL No. OF WORDS :- "},
                            {67, " 3 "}}));
  EXPECT_EQ(s.Row(4), Line({{13, " Words Selected :- "},
                            {33, " 3 "},
                            {39, " Characters Selected :- "},
                            {64, " 11 "}}));
  EXPECT_EQ(s.Row(6), Line({{7, "CAT"}, {21, "DOG"}, {35, "HORSE"}}));
  EXPECT_EQ(s.Row(19), Line({{7, " <ESC> - QUIT "},
                             {24, " <F1> - HELP "},
                             {41, " 1 to 6 Options "},
                             {60, " <ENTER> - RUN "}}));
  EXPECT_EQ(s.Row(23), Line({{32, "> 5 "},
                             {37, " 6"},
                             {41, "21 <"},
                             {50, " OFF "},
                             {69, ">1"},
                             {72, " 3"},
                             {75, " 3<"}}));
  EXPECT_TRUE(Colours(s, 2, 10, 21, 14, 1));
  EXPECT_TRUE(Colours(s, 2, 32, 8, 15, 1));
  EXPECT_TRUE(Colours(s, 2, 31, 1, 0, 7));
  EXPECT_TRUE(Colours(s, 4, 64, 4, 15, 1));
  EXPECT_TRUE(Colours(s, 6, 7, 3, 11, 0));
  EXPECT_TRUE(Colours(s, 6, 10, 9, 0, 0));
  EXPECT_TRUE(Colours(s, 17, 63, 12, 0, 0));
  EXPECT_TRUE(Colours(s, 19, 7, 14, 15, 4));
  EXPECT_TRUE(Colours(s, 22, 3, 12, 15, 1));
  EXPECT_TRUE(Colours(s, 22, 17, 13, 15, 1));
  EXPECT_TRUE(Colours(s, 23, 32, 4, 1, 7));
  EXPECT_TRUE(Colours(s, 23, 37, 2, 15, 4));
  EXPECT_TRUE(Colours(s, 23, 41, 4, 1, 7));
  EXPECT_TRUE(Colours(s, 23, 50, 5, 15, 4));
  EXPECT_TRUE(Colours(s, 23, 69, 2, 1, 7));
  EXPECT_TRUE(Colours(s, 23, 72, 2, 15, 4));
  EXPECT_TRUE(Colours(s, 23, 75, 3, 1, 7));
  EXPECT_FALSE(s.CursorVisible());

  // A two-letter word: a blinking refusal for a second, then the prompt again.
  s.Type("1");
  ASSERT_TRUE(s.WaitForText("Type the word you wish to ADD."));
  s.Type("ox");
  s.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(s.WaitForTextAt(23, 3, " Min 3 chars ")) << s.Screen();
  EXPECT_TRUE(Colours(s, 23, 3, 13, 1, 7, true));
  ASSERT_TRUE(s.WaitForTextAt(23, 3, "            ", 3000)) << s.Screen();
  s.Settle();
  EXPECT_TRUE(Colours(s, 23, 3, 12, 15, 0));  // the entry field is open again
  EXPECT_EQ(s.CursorRow(), 23);
  EXPECT_EQ(s.CursorCol(), 3);
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_FALSE(s.CursorUnderline());
  s.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(s.WaitForTextAt(19, 7, " <ESC> - QUIT ")) << s.Screen();
  EXPECT_EQ(s.Row(6), Line({{7, "CAT"}, {21, "DOG"}, {35, "HORSE"}}));

  // Resize: 22 is refused, 9 taken.
  s.Type("3");
  ASSERT_TRUE(s.WaitForTextAt(
      19, 7, "Enter a number between 5 and 21 to RESIZE the puzzle. <ESC> to ABORT"))
      << s.Screen();
  EXPECT_TRUE(Colours(s, 22, 32, 13, 15, 4));
  s.Type("22");
  ASSERT_TRUE(s.WaitForTextAt(23, 37, "22")) << s.Screen();
  s.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(s.WaitForTextAt(23, 37, "  ")) << s.Screen();  // refused, asked again
  EXPECT_TRUE(Colours(s, 22, 32, 13, 15, 4));
  s.Type("9");
  s.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(s.WaitForTextAt(23, 37, " 9")) << s.Screen();
  ASSERT_TRUE(s.WaitForTextAt(19, 7, " <ESC> - QUIT ")) << s.Screen();

  // Delete DOG: HORSE moves into its place, then the panel sorts again.
  s.Type("2");
  ASSERT_TRUE(s.WaitForText("Type the word you wish to DELETE.")) << s.Screen();
  EXPECT_TRUE(Colours(s, 22, 17, 12, 15, 4));
  s.Type("dog");
  s.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(s.WaitForTextAt(2, 67, " 2 ")) << s.Screen();
  ASSERT_TRUE(s.WaitForTextAt(23, 75, " 2<")) << s.Screen();
  s.Settle();
  EXPECT_EQ(s.Row(6), Line({{7, "CAT"}, {21, "HORSE"}}));
  EXPECT_EQ(s.Row(23).substr(31, 10), "> 5   6  2");  // the default size is back
  EXPECT_TRUE(Colours(s, 22, 59, 8, 15, 1));          // the list has changed

  // Disguise on, then off again with ESC.
  s.Type("4");
  ASSERT_TRUE(s.WaitForTextAt(22, 47, "Enter  Y/N")) << s.Screen();
  s.Type("y");
  ASSERT_TRUE(s.WaitForTextAt(23, 50, "  ON ")) << s.Screen();
  ASSERT_TRUE(s.WaitForTextAt(22, 47, "4 Disguise")) << s.Screen();
  s.Type("4");
  ASSERT_TRUE(s.WaitForTextAt(22, 47, "Enter  Y/N")) << s.Screen();
  s.SendKey(NamedKey::kEsc);
  ASSERT_TRUE(s.WaitForTextAt(23, 50, " OFF ")) << s.Screen();
  EXPECT_TRUE(Colours(s, 23, 50, 5, 15, 4));
}

// The words the panel shows as selected (light cyan) while a selection is active.
std::set<std::string> SelectedWords(Session& s) {
  std::set<std::string> words;
  for (int j = 0; j < 60; ++j) {
    int row = 6 + j / 5;
    int col = 7 + 14 * (j % 5);
    const std::string slot = e2e::CellsAt(s, row, col, 12);
    const std::string_view word = terminal::TrimRight(slot);
    if (!word.empty() && s.CellAt(row, col).fg == 11) words.emplace(word);
  }
  return words;
}

// LOAD KITCHEN, then 6 and 4, in fresh starts of the program: the generator is seeded
// once the title has ended, so the starts do not all pick the same four words.
TEST(OptionsE2eTest, FirstRandomSelectionDiffersFromStartToStart) {
  const std::filesystem::path kitchen =
      std::filesystem::path(QUILLORAMA_SOURCE_DIR) / "words" / "KITCHEN.Q_R";
  std::set<std::set<std::string>> selections;
  for (int start = 0; start < 4; ++start) {
    Session s;
    std::filesystem::copy_file(kitchen, std::filesystem::path(s.dir()) / "KITCHEN.Q_R");
    ASSERT_TRUE(ReachMainMenu(s)) << s.Screen();
    s.Type("1");
    ASSERT_TRUE(s.WaitForTextAt(16, 36, "KITCHEN ")) << s.Screen();
    s.SendKey(NamedKey::kEnter);
    ASSERT_TRUE(s.WaitForTextAt(2, 32, "KITCHEN ")) << s.Screen();
    s.Type("6");
    ASSERT_TRUE(s.WaitForTextAt(22, 69, "ENTER No.")) << s.Screen();
    s.Type("4");
    s.SendKey(NamedKey::kEnter);
    ASSERT_TRUE(s.WaitForTextAt(22, 69, " 6 SELECT")) << s.Screen();
    std::set<std::string> words;
    ASSERT_TRUE(e2e::WaitUntil(s, [&] { return (words = SelectedWords(s)).size() == 4; }))
        << s.Screen();
    selections.insert(words);
  }
  EXPECT_GT(selections.size(), 1u);
}

}  // namespace
