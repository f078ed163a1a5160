// Journeys with letters beyond A to Z: a Spanish list whose grid holds Ñ and whose
// NIÑO is found by the keys, a German word typed as UTF-8 keys (a base letter and a
// combining mark among them, and a letter split across two writes), the items a load
// skipped told and guarded at a save, and a list the terminal's locale cannot draw,
// told on the load menu's bottom row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/fast_clock.h"
#include "e2e/harness.h"
#include "e2e/journeys.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using e2e::NamedKey;
using e2e::Session;

constexpr const char* kSpanish =
    "\"niño\"\r\n\"camión\"\r\n\"árbol\"\r\n\"España\"\r\n\"montaña\"\r\n";

// A fresh folder holding ES.Q_R.
std::string SpanishDir() {
  std::string dir = e2e::MakeTempDir();
  std::ofstream(fs::path(dir) / "ES.Q_R", std::ios::binary) << kSpanish;
  return dir;
}

// The puzzle screen's grid with Ñ read as '#', so that the journeys' word search
// finds NIÑO as "NI#O".
e2e::ScreenGrid SpanishGrid(Session& session, int& enyes) {
  e2e::ScreenGrid grid;
  enyes = 0;
  for (int row = 2; row <= 22; ++row) {
    std::string letters;
    int first = 0;
    for (int col = 1; col <= 41; col += 2) {
      std::string ch = session.CellAt(row, col).ch;
      if (ch == "Ñ") {
        ++enyes;
        ch = "#";
      }
      if (ch.size() != 1 || !((ch[0] >= 'A' && ch[0] <= 'Z') || ch[0] == '#')) continue;
      if (first == 0) first = col;
      letters += ch;
    }
    if (letters.empty()) continue;
    if (grid.top == 0) {
      grid.top = row;
      grid.left = first;
    }
    grid.rows.push_back(letters);
  }
  return grid;
}

// Loads the Spanish list with --language es: the options menu shows the words as
// hidden, the grid holds Ñ, and NIÑO marked with the keys counts as found.
TEST(LanguageJourney, ASpanishListShowsEnyeAndNinoIsFound) {
  Session session(SpanishDir(), e2e::FastClock(), QUILLORAMA_BINARY,
                  {"--language", "es", "--quiet"});
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Type("1");
  ASSERT_TRUE(session.WaitForTextAt(16, 36, "ES      ")) << session.Screen();
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForText("NIÑO")) << session.Screen();
  EXPECT_TRUE(session.WaitForText("CAMION")) << session.Screen();
  EXPECT_TRUE(session.WaitForText("ESPAÑA")) << session.Screen();
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForText("WORDS FOUND : 0", 15000)) << session.Screen();
  session.Settle(100);  // a second on the fast clock
  int enyes = 0;
  e2e::ScreenGrid grid = SpanishGrid(session, enyes);
  EXPECT_GE(enyes, 1) << session.Screen();  // NIÑO, ESPAÑA and MONTAÑA may share one
  int row = 0;
  int col = 0;
  ASSERT_TRUE(e2e::MarkWordAt(session, grid, "NI#O", 4, row, col)) << session.Screen();
  EXPECT_TRUE(session.WaitForText("WORDS FOUND : 1")) << session.Screen();
  // The marked cells keep their letters once the fanfare has played (a third of a
  // second; 100 ms is a second on the fast clock).
  session.Settle(100);
  EXPECT_EQ(SpanishGrid(session, enyes).rows, grid.rows) << session.Screen();
}

// ÄRGER typed into a new list with --language de: Ä as one two-byte key split across
// two writes, then as A and a combining diaeresis; the second is a duplicate.
TEST(LanguageJourney, ArgerTypedAsUtf8KeysJoinsTheList) {
  Session session("", {}, QUILLORAMA_BINARY, {"--language", "de", "--quiet"});
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Type("2");
  ASSERT_TRUE(session.WaitForTextAt(23, 75, " 0<")) << session.Screen();
  session.Type("1");
  ASSERT_TRUE(session.WaitForText("Type the word you wish to ADD.")) << session.Screen();
  session.Send("\xc3");
  session.Settle(100);
  session.Send("\x84rger");
  ASSERT_TRUE(session.WaitForText("ÄRGER")) << session.Screen();
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForTextAt(23, 75, " 1<")) << session.Screen();
  EXPECT_TRUE(session.WaitForText("ÄRGER")) << session.Screen();
  session.Type("1");
  ASSERT_TRUE(session.WaitForText("Type the word you wish to ADD.")) << session.Screen();
  session.Send("a\xcc\x88rger");
  session.SendKey(NamedKey::kEnter);
  EXPECT_TRUE(session.WaitForText("Duplicate")) << session.Screen();
}

// A list whose load skipped items says so on row 23, naming them; a save over it asks
// first, naming what it would lose, and N leaves the file as it was.
TEST(LanguageJourney, SkippedItemsAreToldAndASaveOverThemAsksFirst) {
  std::string dir = e2e::MakeTempDir();
  const std::string bytes = "\"CAT\"\r\n\"DOG\"\r\n\"C4T\"\r\n\"日本\"\r\n\"EMU\"\r\n";
  std::ofstream(fs::path(dir) / "MIX.Q_R", std::ios::binary) << bytes;
  Session session(dir, {}, QUILLORAMA_BINARY, {"--quiet"});
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Type("1");
  ASSERT_TRUE(session.WaitForTextAt(16, 36, "MIX     ")) << session.Screen();
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForText("2 items skipped, not words of this list: C4T, ??"))
      << session.Screen();
  EXPECT_NE(session.Row(23).find("C4T"), std::string::npos) << session.Screen();
  session.Type("x");
  ASSERT_TRUE(session.WaitForTextAt(23, 75, " 3<")) << session.Screen();
  e2e::AddWord(session, "GNU", 4);
  ASSERT_FALSE(HasFatalFailure());
  session.Type("5");
  ASSERT_TRUE(session.WaitForTextAt(23, 20, " Please enter the filename. ")) << session.Screen();
  session.Type("MIX");
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForText("Overwrite and lose 2 skipped items: C4T, ?? (Y/N)?"))
      << session.Screen();
  session.Type("N");
  session.Settle(300);
  EXPECT_EQ(testing_support::FileBytes(fs::path(dir) / "MIX.Q_R"), bytes);
}

// In a terminal whose locale is not UTF-8 the Spanish list cannot be drawn: row 23
// says so, naming UTF-8, over the load menu, which comes back.
TEST(LanguageJourney, ALocaleWithoutUtf8IsToldOnRow23) {
  Session session(SpanishDir(), {"LANG=C"});
  ASSERT_TRUE(e2e::ReachMainMenu(session)) << session.Screen();
  session.Type("1");
  ASSERT_TRUE(session.WaitForTextAt(16, 36, "ES      ")) << session.Screen();
  session.SendKey(NamedKey::kEnter);
  ASSERT_TRUE(session.WaitForText("UTF-8")) << session.Screen();
  EXPECT_NE(session.Row(23).find("need a UTF-8 locale"), std::string::npos) << session.Screen();
  EXPECT_TRUE(session.WaitForTextAt(16, 36, "ES      ")) << session.Screen();
  EXPECT_EQ(session.Screen().find("Ñ"), std::string::npos);
}

}  // namespace
