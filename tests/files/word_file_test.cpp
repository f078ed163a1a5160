// The word file reader, the cleaning of items, the stored bytes and loading a list.
#include "files/word_file.h"

#include <random>

#include "devices/errors.h"
#include "files/disk_test.h"
#include "files/word_file.h"
#include "model/state.h"
#include "model/word_file.h"
#include "widgets/state.h"

namespace {

using Items = std::vector<std::string>;
using testing_support::DiskTest;

TEST(WordReaderTest, ItemRules) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    Items items;
  } cases[] = {
      {"", {}},
      {"\"CAT\"\r\n\"DOG\"\r\n", {"CAT", "DOG"}},
      {"\"CAT,DOG\"\r\n", {"CAT,DOG"}},
      {"CAT,DOG\r\n", {"CAT", "DOG"}},
      {"  DOG  \r\n", {"DOG"}},
      {"  \"DOG\"  \r\n", {"DOG"}},
      {"\"A\"\r\n\"B\"\r\n\x1a\"C\"\r\n", {"A", "B"}},  // byte 26 ends the file
      {"C\0A\0T\r\n\0"s, {"CAT"}},                      // NULs are ignored
      {"\"CA\0T\"\r\n"s, {"CAT"}},
      {"\"CA\r\nT, X\"\r\n", {"CA\r\nT, X"}},  // quotes keep line ends and commas
      {"\"CAT", {"CAT"}},                      // an unclosed quote runs to the end
      {"\"CAT\r\nDOG\r\n", {"CAT\r\nDOG\r\n"}},
      {"CAT\nDOG\nEMU", {"CAT", "DOG", "EMU"}},  // a line feed alone ends an item
      {"CAT  \nDOG\r\nEMU\n", {"CAT", "DOG", "EMU"}},
      {"CAT\n", {"CAT"}},
      {"CAT\rDOG\r", {"CAT", "DOG"}},  // a carriage return alone ends an item
      {"CAT\r\n\r\nDOG\r\n", {"CAT", "", "DOG"}},
      {"CAT,,DOG,", {"CAT", "", "DOG"}},
      {"\t\n  CAT\r\n \n", {"CAT"}},           // blanks and line feeds before an item
      {"\"CAT\"  ,DOG", {"CAT", "DOG"}},       // spaces after the closing quote
      {"\"CAT\"\n\"DOG\"\n", {"CAT", "DOG"}},  // line feeds only, as other editors write
      {"\"CAT\"X\r\n", {"CAT", "X"}},
      {"C\"AT\r\n", {"C\"AT"}},  // a quote inside a plain item is a letter of it
      // a byte order mark (UTF-8, UTF-16 either way) is skipped at the start of the file only
      {"\xef\xbb\xbf\"CAT\"\r\nDOG", {"CAT", "DOG"}},
      {"\377\376C\0A\0T\0\r\0\n\0D\0O\0G\0"s, {"CAT", "DOG"}},
      {"\376\377\0C\0A\0T"s, {"CAT"}},
      {"CAT\r\n\xef\xbb\xbf", {"CAT", "\xef\xbb\xbf"}},
  };
  for (const Case& c : cases) EXPECT_EQ(model::ReadItems(c.bytes), c.items) << c.bytes;
}

TEST(WordReaderTest, WordsAreCleanedAndCapped) {
  EXPECT_EQ(model::ReadWords(" cat ,\"  Dog\r\n\",AB,ABCDEFGHIJKLM,ABCDEFGHIJKL,C4T,CAT,dog,"
                             "\"CAT,DOG\",\"\",ELK,ÉLAN,e\xe9k\r\n"),
            (Items{"CAT", "DOG", "ABCDEFGHIJKL", "ELK"}));
  // Only stored words count towards the 60: a repeat and a misfit early on do not.
  std::string bytes = "\"AAA\"\r\n\"AAA\"\r\n\"A1\"\r\n";
  Items expected = {"AAA"};
  for (int i = 1; i < 70; ++i) {
    std::string word = {'B', static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
    bytes += "\"" + word + "\"\r\n";
    if (expected.size() < 60) expected.push_back(word);
  }
  EXPECT_EQ(model::ReadWords(bytes), expected);
}

// What the reader leaves out, by kind and in file order; blank items are no loss.
TEST(WordReaderTest, SkippedItemsByKind) {
  model::SkippedItems skipped;
  model::ReadWords(
      " cat ,\"  Dog\r\n\",AB,ABCDEFGHIJKLM,C4T,CAT,dog,\"CAT,DOG\",\"\",,\r\n"
      "ÉLAN, ice  cream \r\n",
      &skipped);
  EXPECT_EQ(skipped.not_words,
            (Items{"AB", "ABCDEFGHIJKLM", "C4T", "CAT,DOG", "ÉLAN", "ice  cream"}));
  EXPECT_EQ(skipped.repeats, (Items{"CAT", "DOG"}));
  EXPECT_EQ(skipped.past_limit, Items{});

  // 65 distinct words, then one of the first 60 and one past them again: repeats both.
  std::string bytes;
  Items past;
  for (int i = 0; i < 65; ++i) {
    std::string word = {'B', static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
    bytes += word + "\r\n";
    if (i >= 60) past.push_back(word);
  }
  bytes += "baa\r\n" + past.back() + "\r\n";
  EXPECT_EQ(model::ReadWords(bytes, &skipped).size(), 60u);
  EXPECT_EQ(skipped.not_words, Items{});
  EXPECT_EQ(skipped.repeats, (Items{"BAA", past.back()}));
  EXPECT_EQ(skipped.past_limit, past);
}

TEST(WordReaderTest, StoredBytes) {
  model::TextList list;
  list[0] = "NOTME";
  list[1] = "CAT";
  list[2] = "DOG";
  list[3] = "EXTRA";
  EXPECT_EQ(model::WordFileBytes(list, 2), "\"CAT\"\r\n\"DOG\"\r\n");
  EXPECT_EQ(model::WordFileBytes(list, 0), "");
  EXPECT_EQ(model::WordFilePath("CAT     "), "CAT.Q_R");
  EXPECT_EQ(model::WordFilePath("B1"), "B1.Q_R");
}

// A megabyte of bytes: wholly random, or drawn from the bytes the reader treats
// specially, so that many items form. Whatever comes, the words are valid,
// distinct, at most 60, and read back the same from the bytes they are stored as.
TEST(WordReaderTest, MegabyteOfRandomBytes) {
  const std::string alphabet = std::string("\"\",\r\n \t\0", 8) + "ABCDEFGabcdefg9";
  std::mt19937 gen(20240611);
  for (bool any_byte : {true, false}) {
    std::string bytes(1 << 20, ' ');
    for (char& c : bytes) {
      c = any_byte ? static_cast<char>(gen() & 0xFF) : alphabet[gen() % alphabet.size()];
    }
    if (any_byte) std::replace(bytes.begin(), bytes.end(), '\x1a', 'A');
    Items words = model::ReadWords(bytes);
    EXPECT_LE(words.size(), 60u);
    model::TextList list;
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string& w = words[i];
      EXPECT_TRUE(w.size() >= 3 && w.size() <= 12) << w;
      EXPECT_EQ(w.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << w;
      EXPECT_EQ(std::count(words.begin(), words.end(), w), 1) << w;
      list[i + 1] = w;
    }
    EXPECT_EQ(model::ReadWords(model::WordFileBytes(list, static_cast<int>(words.size()))), words);
    if (!any_byte) {
      EXPECT_EQ(words.size(), 60u);
    }
  }
}

// The sample lists shipped in words/ are listable, hold 8 to 20 valid words and
// are stored exactly in the format the program writes.
TEST(SampleListsTest, AreWellFormed) {
  int lists = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(QUILLORAMA_SOURCE_DIR) + "/words")) {
    if (entry.path().extension() != ".Q_R") continue;
    ++lists;
    std::string name = entry.path().stem().string();
    EXPECT_EQ(model::ListedName(name), (name + "        ").substr(0, 8));
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Items words = model::ReadWords(bytes);
    EXPECT_GE(words.size(), 8u) << name;
    EXPECT_LE(words.size(), 20u) << name;
    model::TextList list;
    std::copy(words.begin(), words.end(), list.begin() + 1);
    EXPECT_EQ(model::WordFileBytes(list, static_cast<int>(words.size())), bytes) << name;
  }
  EXPECT_GE(lists, 5);
}

class LoadWordFileTest : public DiskTest {
 protected:
  model::ProgramState& s = model::state();
  widgets::DialogState& d = widgets::state();
  // Loads the listed field name as the load menu does.
  void Load(const std::string& field) {
    d.entry_text = field;
    d.abort_flag = 0;
    files::LoadWordFile();
  }
};

TEST_F(LoadWordFileTest, ReplacesTheWholeWordState) {
  s.word_list.fill("OLD");
  s.puzzle_words.fill("OLD");
  s.word_count = s.selected_count = 9;
  s.selection_active = s.list_changed = 1;
  Put("ZOO.Q_R", "\"HORSE\"\r\n\"cat\"\r\n\"DOG\"\r\n");
  Load("ZOO     ");
  EXPECT_EQ(s.file_name, "ZOO     ");
  EXPECT_EQ(s.word_count, 3);
  EXPECT_EQ(s.selected_count, 3);
  for (int i = 0; i < model::kListSize; ++i) {
    EXPECT_EQ(s.puzzle_words[i], s.word_list[i]) << i;
    if (i == 0 || i > 3) {
      EXPECT_EQ(s.word_list[i], "") << i;
    }
  }
  EXPECT_EQ(s.word_list[1], "HORSE");  // file order, not sorted
  EXPECT_EQ(s.word_list[2], "CAT");
  EXPECT_EQ(s.word_letters, 11);
  EXPECT_EQ(s.selected_letters, 11);
  EXPECT_EQ(s.max_word_len, 5);
  EXPECT_EQ(s.selection_active, 0);
  EXPECT_EQ(s.list_changed, 0);
  EXPECT_EQ(s.grid_span + 1, 6);  // the size figures follow the new list
  EXPECT_EQ(s.min_side, 5);
}

TEST_F(LoadWordFileTest, EmptyFileGivesAnEmptyList) {
  s.word_count = s.selected_count = s.selected_letters = s.max_word_len = 4;
  s.min_side = 5;
  Put("EMPTY.Q_R");
  Load("EMPTY   ");
  EXPECT_EQ(s.word_count + s.selected_count + s.selected_letters + s.max_word_len, 0);
  EXPECT_EQ(s.min_side, 0);
  EXPECT_EQ(s.file_name, "EMPTY   ");
}

TEST_F(LoadWordFileTest, OpensTheFileWhateverItsCase) {
  Put("cat.q_r", "\"LION\"\r\n");
  Load("CAT     ");
  EXPECT_EQ(s.word_count, 1);
  EXPECT_EQ(s.word_list[1], "LION");
}

TEST_F(LoadWordFileTest, AbortedLoadChangesNothing) {
  Put("CAT.Q_R", "\"LION\"\r\n");
  s.file_name = "KEEP";
  s.word_list[1] = s.puzzle_words[1] = "OWL";
  s.word_count = s.selected_count = 1;
  s.word_letters = s.selected_letters = 3;
  d.entry_text = "CAT     ";
  d.abort_flag = 1;
  files::LoadWordFile();
  EXPECT_EQ(s.file_name, "KEEP");
  EXPECT_EQ(s.word_list[1], "OWL");
  EXPECT_EQ(s.word_count + s.selected_count, 2);
  EXPECT_EQ(s.word_letters + s.selected_letters, 6);
}

// The error reaches the handler before anything of the state has changed.
TEST_F(LoadWordFileTest, VanishedFileGoesToTheErrorHandler) {
  s.file_name = "KEEP";
  try {
    Load("GONE    ");
    FAIL() << "no error raised";
  } catch (const devices::FatalError& error) {
    EXPECT_EQ(error.number, devices::kErrFileNotFound);
    EXPECT_EQ(error.file, "GONE.Q_R");
  }
  EXPECT_EQ(s.file_name, "KEEP");
}

}  // namespace
