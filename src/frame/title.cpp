// The title animation: random glyphs rain on the banner's letter cells, one glyph
// and colour pair per frame, paced by a short sleep that shrinks as frames grow slow.
#include "frame/title.h"

#include <cmath>
#include <string>

#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/random.h"
#include "console/screen.h"
#include "frame/state.h"

namespace frame {
namespace {

constexpr int kPlotsPerFrame = 62;
constexpr int kFirstGlyph = 174;  // guillemets, shades, box drawing and blocks: 174..222
constexpr int kGlyphCount = 49;
constexpr int kFullSteps = 400;
// One counting step of the pause: a quick frame pauses 400 steps, about 50 ms.
constexpr double kStepMs = 0.125;

// The whole part of r * count, a number 0..count-1.
int RandomBelow(int count) { return static_cast<int>(std::floor(console::Random() * count)); }

}  // namespace

BannerCells BuildBannerCells() {
  BannerCells cells{};
  for (int r = 1; r <= kBannerRows; ++r) {
    for (int c = 1; c <= kBannerCols; ++c) cells[r][c] = banner_rows[r - 1][c - 1] == 'W' ? 1 : 0;
  }
  return cells;
}

int BannerScreenRow(int banner_row) { return banner_row <= 5 ? banner_row + 3 : banner_row + 6; }

int BannerScreenCol(int banner_col) { return banner_col + 10; }

void DrawTitleFrame(const BannerCells& cells) {
  std::string glyph(1, static_cast<char>(kFirstGlyph + RandomBelow(kGlyphCount)));
  int fg = console::kLightBlue + RandomBelow(6);
  int bg = console::kBlue + RandomBelow(5);
  console::SetColours(fg, bg);
  for (int i = 0; i < kPlotsPerFrame; ++i) {
    int row = console::RoundEven(console::Random() * (kBannerRows - 1) + 1);
    int col = console::RoundEven(console::Random() * (kBannerCols - 1) + 1);
    if (cells[row][col]) console::WriteAt(BannerScreenRow(row), BannerScreenCol(col), glyph);
  }
}

int TitleCountingSteps(float e) {
  if (e > 7) return 0;
  int d = e < 1 ? 1 : console::RoundEven(e);
  if (e > 4) d = 300;
  return kFullSteps / d;
}

void RunTitle(const BannerCells& cells) {
  ProgramState& s = state();
  for (;;) {
    float t0 = console::Clock();
    console::KeyCode key = console::PollKeyNow();
    if (key == std::string(1, console::kSpace)) {
      s.intro_requested = 1;
      return;
    }
    DrawTitleFrame(cells);
    float e = (console::Clock() - t0) * 20;
    // The counting steps serve events and nothing else, so they are one sleep.
    console::Pause(static_cast<int>(std::lrint(TitleCountingSteps(e) * kStepMs)));
    if (!key.empty()) return;
  }
}

}  // namespace frame
