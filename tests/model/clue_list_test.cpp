// The clue list reader: how lines split into word and clue, what is skipped silently
// (comments, blank lines) and what is skipped and named (no word, no clue, repeats,
// words past the 60th); and which files are clue lists at all.
#include "model/clue_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Clues = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

Clues Pairs(const model::ClueList& list) {
  Clues pairs;
  for (const model::Clue& clue : list.clues) pairs.emplace_back(clue.word, clue.text);
  return pairs;
}

TEST(ClueList, LinesSplitOnTheFirstTabElseTheFirstColon) {
  struct Case {
    const char* text;
    Clues clues;
    Names not_words;
    Names without_clue;
  };
  const Case cases[] = {
      {"OTTER\tA river animal\n", {{"OTTER", "A river animal"}}, {}, {}},
      {"otter: A river animal", {{"OTTER", "A river animal"}}, {}, {}},
      {"  Otter  :   A river animal  \r\n", {{"OTTER", "A river animal"}}, {}, {}},
      {"CLOCK: It says 10:30", {{"CLOCK", "It says 10:30"}}, {}, {}},
      {"RATIO\tTwo to one, 2:1", {{"RATIO", "Two to one, 2:1"}}, {}, {}},
      {"NOTE:  Stay: then go  ", {{"NOTE", "Stay: then go"}}, {}, {}},
      {"OTTER\tSwims\tand dives", {{"OTTER", "Swims and dives"}}, {}, {}},
      {"CAFE: Où l'on boit un café", {{"CAFE", "Où l'on boit un café"}}, {}, {}},
      {"\xEF\xBB\xBFOTTER: A river animal", {{"OTTER", "A river animal"}}, {}, {}},
      {"# animals\n\n   \r\n  # indented note: kept out\nOTTER: Swims\n",
       {{"OTTER", "Swims"}},
       {},
       {}},
      {"A:B\tLetters", {}, {"A:B"}, {}},
      {"X1: Not a word\nOX: Too short\nHIPPOPOTAMUSES: Too long",
       {},
       {"X1", "OX", "HIPPOPOTAMUSES"},
       {}},
      {": A clue without its word", {}, {": A clue without its word"}, {}},
      {"OTTER\nFERRET:\nBADGER:   \nSTOAT: Bell\x07",
       {},
       {},
       {"OTTER", "FERRET:", "BADGER:", "STOAT: Bell\x07"}},
      {"STOAT: \xff\xfe", {}, {}, {"STOAT: \xff\xfe"}},
      {"OTTER:\nOTTER: Swims", {{"OTTER", "Swims"}}, {}, {"OTTER:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const model::ClueList list = model::ReadClueList(c.text);
    EXPECT_EQ(Pairs(list), c.clues);
    EXPECT_EQ(list.skipped.not_words, c.not_words);
    EXPECT_EQ(list.without_clue, c.without_clue);
    EXPECT_TRUE(list.skipped.repeats.empty());
    EXPECT_TRUE(list.skipped.past_limit.empty());
  }
}

TEST(ClueList, RepeatsAndWordsPastTheSixtiethAreNamed) {
  std::string text = "OTTER: Swims\notter\tSwims again\n";
  for (int i = 0; i < 61; ++i) {
    text += std::string("W") + static_cast<char>('A' + i / 26) + static_cast<char>('A' + i % 26) +
            ": Clue " + std::to_string(i) + "\n";
  }
  const model::ClueList list = model::ReadClueList(text);
  ASSERT_EQ(list.clues.size(), 60u);
  EXPECT_EQ(list.clues.front().word, "OTTER");
  EXPECT_EQ(list.clues.back().word, "WCG");
  EXPECT_EQ(list.clues.back().text, "Clue 58");
  EXPECT_EQ(list.skipped.repeats, Names{"OTTER"});
  EXPECT_EQ(list.skipped.past_limit, (Names{"WCH", "WCI"}));
}

TEST(ClueList, AFileIsAClueListWhenALineOfItHoldsATabOrAColon) {
  struct Case {
    const char* text;
    bool clues;
  };
  for (Case c :
       {Case{"OTTER\nFERRET: Hunts rabbits\n", true}, Case{"OTTER\tSwims", true},
        Case{"\"OTTER\",\"FERRET\"\r\n\"BADGER\"\r\n", false}, Case{"OTTER\nFERRET\n", false},
        Case{"# note: a comment\nOTTER\n", false}, Case{"", false}}) {
    EXPECT_EQ(model::IsClueList(c.text), c.clues) << c.text;
  }
}

}  // namespace
