// The text layout as the sheet options shape it, run in the test process and parsed
// back: the title centred, the clues numbered and wrapped but whole, the key's pairs,
// no word bank, the message line, and what the clue reader skipped named on stderr.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "cli/command_line.h"
#include "files/disk_test.h"

namespace {

constexpr const char* kClues =
    "# year 4\r\n"
    "OTTER\tA river animal that swims and eats fish, with thick brown fur and a long tail "
    "that steers it through the water\r\n"
    "\r\n"
    "BADGER: digs setts: black and white\r\n"
    "X1\tnot a word\r\n"
    "MOLE\r\n"
    "EAGLE\ta large bird of prey\r\n";

class ShapedTextTest : public testing_support::DiskTest {
 protected:
  void SetUp() override {
    testing_support::DiskTest::SetUp();
    Put("animals.txt", kClues);
    options_.puzzle = "animals.txt";
    options_.seeded = true;
    options_.seed = 9;
    options_.key = true;
    options_.output = "OUT.TXT";
  }

  // The run's lines without their CR LF; stderr is kept.
  std::vector<std::string> Lines() {
    testing::internal::CaptureStderr();
    EXPECT_EQ(batch::RunBatch(options_, cli::ReportUsageError), 0);
    err_ = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    std::istringstream in(Get("OUT.TXT"));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // The lines from the first that holds marker on, up to (not with) one that holds end.
  static std::vector<std::string> Section(const std::vector<std::string>& lines,
                                          const std::string& marker, const std::string& end) {
    std::vector<std::string> section;
    bool in = false;
    for (const std::string& line : lines) {
      if (in && !end.empty() && line.find(end) != std::string::npos) break;
      in = in || line.find(marker) != std::string::npos;
      if (in) section.push_back(line);
    }
    return section;
  }

  // The section's text, every run of blanks and line ends one space.
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += " " + line;
    text = std::regex_replace(text, std::regex(" +"), " ");
    return text.empty() ? text : text.substr(1, text.find_last_not_of(' '));
  }

  batch::BatchOptions options_;
  std::string err_;
};

// The clues stand numbered in the words' order, wrapped within 80 columns with every
// word of them kept; the key pairs each number with its word and clue.
TEST_F(ShapedTextTest, CluesAreNumberedWrappedAndWhole) {
  options_.clues = true;
  options_.title = "Year 4 animals";
  std::vector<std::string> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], std::string(33, ' ') + "Year 4 animals");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  std::vector<std::string> list = Section(lines, "1. ", "ANSWER KEY");
  EXPECT_EQ(Joined(list),
            "1. digs setts: black and white 2. a large bird of prey 3. A river animal that "
            "swims and eats fish, with thick brown fur and a long tail that steers it through "
            "the water");
  ASSERT_GE(list.size(), 4u);
  EXPECT_TRUE(list[3].starts_with(std::string(17, ' '))) << list[3];  // under the clue text
  std::vector<std::string> key = Section(Section(lines, "ANSWER KEY", ""), "1. ", "");
  EXPECT_TRUE(
      Joined(key).starts_with("1. BADGER - digs setts: black and white 2. EAGLE - a "
                              "large bird of prey 3. OTTER - A river animal"))
      << Joined(key);
  EXPECT_EQ(err_,
            "quillorama: skipped 1 item that is not 3 to 12 letters A to Z: X1\n"
            "quillorama: skipped 1 word without a clue: MOLE\n");
}

// Without a bank the count stays and no word is listed; the key then lists them.
// With a message the puzzle gives a line to write it on.
TEST_F(ShapedTextTest, NoBankKeepsTheCountAndTheKeyListsTheWords) {
  options_.no_bank = true;
  options_.message = "Hi";
  std::vector<std::string> lines = Lines();
  std::vector<std::string> puzzle = Section(lines, "WORDS TO FIND", "ANSWER KEY");
  ASSERT_FALSE(puzzle.empty());
  EXPECT_NE(puzzle[0].find("WORDS TO FIND  3"), std::string::npos) << puzzle[0];
  EXPECT_EQ(Joined(puzzle),
            "WORDS TO FIND 3 The leftover letters spell a hidden message: " + std::string(20, '_'));
  std::string key = Joined(Section(lines, "ANSWER KEY", ""));
  EXPECT_TRUE(key.ends_with("MESSAGE: HI BADGER EAGLE OTTER")) << key;
}

}  // namespace
