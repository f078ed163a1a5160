// The start-up order, the error handler first so that the disk check and every later
// step are covered, and the title between the check and the start values: random
// glyphs rain on the banner's letter cells, one glyph and colour pair per frame,
// paced by a short sleep that shrinks as frames grow slow; the random generator is
// seeded from the clock once the title has ended.
#include "app/startup.h"

#include <cmath>
#include <string>

#include "app/state.h"
#include "console/events.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/random.h"
#include "console/screen.h"
#include "devices/disk.h"
#include "files/listing.h"
#include "files/state.h"
#include "generate/state.h"
#include "help/introduction.h"
#include "model/state.h"
#include "options/state.h"
#include "play/state.h"
#include "widgets/state.h"

namespace app {
namespace {

constexpr int kPlotsPerFrame = 62;
constexpr int kFirstGlyph = 174;  // guillemets, shades, box drawing and blocks: 174..222
constexpr int kGlyphCount = 49;
constexpr int kFullSteps = 400;
// One counting step of the pause: a quick frame pauses 400 steps, about 50 ms.
constexpr double kStepMs = 0.125;

// The whole part of r * count, a number 0..count-1.
int RandomBelow(int count) { return static_cast<int>(std::floor(console::Random() * count)); }

constexpr const char* kCredit = "Quillorama 2026";
constexpr const char* kPressPrompt =
    " Press <SPACEBAR> for introduction or any other key to CONTINUE";

}  // namespace

void SetLayerStartValues() {
  model::SetStartValues();
  widgets::ResetState();
  files::ResetState();
  play::ResetState();
  generate::ResetState();
  options::ResetState();
}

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
  AppState& s = state();
  for (;;) {
    float t0 = console::Clock();
    console::KeyCode key = console::PollKeyNow();
    if (key == std::string(1, terminal::kSpace)) {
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

void StartUp(devices::ErrorHook handler) {
  using namespace console;
  AppState& s = state();
  SetErrorHandler(handler);
  SelectPage(0);
  ShowCursor(false);
  s.saved_keyboard_flags = KeyboardToggles();
  try {
    devices::CheckWritable();
  } catch (const devices::Abandoned&) {
    throw DirectoryNotWritable();
  }
  SetColours(kGrey, kBlack);
  WriteAt(10, 35, kCredit);
  SetColours(kLightCyan, kBlack);
  WriteAt(20, 10, kPressPrompt);
  BannerCells banner_cells = BuildBannerCells();
  RunTitle(banner_cells);
  // The title draws the fixed sequence; everything after it, the first random
  // selection included, draws from the time the title ended.
  Randomize();
  SetColours(kGrey, kBlack);
  Clear();
  WriteAt(12, 28, "Please wait loading");
  SetLayerStartValues();
  files::ListWordFiles();
  if (s.intro_requested == 1) help::IntroductionPages();
  SelectPage(0);
}

}  // namespace app
