// Word lists for the options tests and the frame-recording backend.
#include "options/word_lists.h"

#include "console/screen.h"
#include "model/sizes.h"
#include "model/state.h"

namespace options_test {

// Builds word lists of chosen sizes, puts them straight into the program state, and lets tests
// look back over the frames and tones a screen produced. Both list builders go through MakeWord
// with the index as k. SetWords fills in the lists and counts before the size figures and the
// limit are computed. OptionsTest installs its recording backend after the base set-up, and
// EverShown then searches the saved frames.
std::string MakeWord(int k, int len) {
  std::string word(len, 'A');
  // Writes k in base 26 from the right, with A as zero: k = 27 and len = 3 give ABB. Digits that
  // do not fit in len are dropped, so MakeWord(26, 1) is A again.
  for (int pos = len - 1; pos >= 0 && k > 0; --pos, k /= 26) word[pos] = 'A' + k % 26;
  return word;
}

std::vector<std::string> WordsOfLengths(const std::vector<int>& lengths) {
  std::vector<std::string> words;
  for (size_t i = 0; i < lengths.size(); ++i) words.push_back(MakeWord(int(i), lengths[i]));
  return words;
}

std::vector<std::string> WordsOf(int count, int len) {
  return WordsOfLengths(std::vector<int>(count, len));
}

void SetWords(const std::vector<std::string>& words) {
  model::ProgramState& s = model::state();
  s.word_list.fill("");
  s.puzzle_words.fill("");
  s.word_count = s.selected_count = static_cast<int>(words.size());
  s.word_letters = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    s.word_list[i + 1] = s.puzzle_words[i + 1] = words[i];
    s.word_letters += static_cast<int>(words[i].size());
  }
  s.selected_letters = s.word_letters;
  s.selection_active = 0;
  model::ComputeSizes();
  model::SetLetterLimit();
}

void RecordingBackend::Present(const terminal::Page& page, const terminal::CursorState& cursor) {
  ScriptedBackend::Present(page, cursor);
  frames.push_back(page);
}

void OptionsTest::SetUp() {
  ScreenTest::SetUp();
  console::InstallBackend(&rec);
}

bool OptionsTest::EverShown(int row, int col, std::string_view text, int fg, int bg) const {
  auto attr = static_cast<unsigned char>(console::Attribute(fg, bg));
  for (const terminal::Page& page : rec.frames) {
    bool same = true;
    for (size_t i = 0; i < text.size() && same; ++i) {
      const terminal::Cell& cell = page[row - 1][col - 1 + i];
      same = cell.ch == static_cast<unsigned char>(text[i]) && cell.attr == attr;
    }
    if (same) return true;
  }
  return false;
}

std::vector<int> OptionsTest::ToneHz() const {
  std::vector<int> hz;
  for (const testing_support::ToneRecord& t : rec.tones) hz.push_back(t.hz);
  return hz;
}

}  // namespace options_test
