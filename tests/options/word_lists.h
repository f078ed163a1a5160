// Test helpers of the options screens: word lists put straight into the program
// state, and a scripted backend that keeps every presented frame, so messages shown
// only during a pause can be checked afterwards.
#pragma once

#include <string>
#include <vector>

#include "support/screen_test.h"
#include "support/scripted.h"

namespace options_test {

// A distinct word of len capital letters for each k (sorted by k for one length).
std::string MakeWord(int k, int len);
// Distinct words of the given lengths.
std::vector<std::string> WordsOfLengths(const std::vector<int>& lengths);
// count distinct words of len letters.
std::vector<std::string> WordsOf(int count, int len);

// Makes words the open list, every word selected (no selection active), with the
// size figures and the letter limit computed as a load would leave them.
void SetWords(const std::vector<std::string>& words);

// The scripted backend with a record of every frame presented.
class RecordingBackend : public testing_support::ScriptedBackend {
 public:
  void Present(const terminal::Page& page, const terminal::CursorState& cursor) override;
  std::vector<terminal::Page> frames;
};

// Screen tests whose backend records its frames.
class OptionsTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override;
  void Type(std::string_view text) { rec.Type(text); }
  void Key(char c, double delay = 0) { rec.Key(static_cast<unsigned char>(c), delay); }
  void Extended(int scan) { rec.Extended(scan); }
  // Whether some presented frame showed text at (row, col) in fg on bg.
  bool EverShown(int row, int col, std::string_view text, int fg, int bg) const;
  // The hz of every tone played, in order.
  std::vector<int> ToneHz() const;

  RecordingBackend rec;
};

}  // namespace options_test
