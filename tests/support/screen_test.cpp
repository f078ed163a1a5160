// The screen-test fixture and its checks.
#include "support/screen_test.h"

#include "app/startup.h"
#include "app/state.h"
#include "console/random.h"
#include "console/screen.h"
#include "devices/devices.h"
#include "devices/errors.h"
#include "files/state.h"
#include "generate/state.h"
#include "model/state.h"
#include "options/state.h"
#include "play/state.h"
#include "widgets/state.h"

namespace testing_support {

void ScreenTest::SetUp() {
  console::InstallBackend(&backend);
  console::ResetScreen();
  console::ResetKeyboard();
  console::ResetRandom();
  devices::SetErrorHandler(nullptr);
  devices = TestDevices();
  devices::InstallDevices(&devices);
  ResetStates();
}

void ScreenTest::TearDown() {
  devices::InstallDevices(nullptr);
  console::InstallBackend(nullptr);
}

bool ScreenTest::RunScript(const std::function<void()>& body) {
  try {
    body();
  } catch (const testing_support::ScriptEnd&) {
    return true;
  }
  return false;
}

void ResetStates() {
  app::SetLayerStartValues();
  app::ResetState();
}

std::string TextAt(int page, int row, int col, int len) {
  std::string out;
  for (int c = col; c < col + len && c <= terminal::kCols; ++c) {
    out += static_cast<char>(console::PageAt(page)[row - 1][c - 1].ch);
  }
  return out;
}

::testing::AssertionResult HasText(int page, int row, int col, std::string_view text, int fg,
                                   int bg) {
  int want = console::Attribute(fg, bg);
  for (size_t i = 0; i < text.size(); ++i) {
    const terminal::Cell& cell = console::PageAt(page)[row - 1][col - 1 + i];
    if (cell.ch != static_cast<unsigned char>(text[i]) || cell.attr != want) {
      return ::testing::AssertionFailure()
             << "at (" << row << ", " << col + i << ") of page " << page << ": found \""
             << TextAt(page, row, col, static_cast<int>(text.size())) << "\" attr "
             << int(cell.attr) << ", wanted \"" << text << "\" attr " << want;
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SamePage(const terminal::Page& want, const terminal::Page& got) {
  for (int r = 0; r < terminal::kRows; ++r) {
    for (int c = 0; c < terminal::kCols; ++c) {
      const terminal::Cell& w = want[r][c];
      const terminal::Cell& g = got[r][c];
      if (w == g) continue;
      return ::testing::AssertionFailure()
             << "at (" << r + 1 << ", " << c + 1 << "): found '" << g.ch << "' attr " << int(g.attr)
             << ", wanted '" << w.ch << "' attr " << int(w.attr);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
