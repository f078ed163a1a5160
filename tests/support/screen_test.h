// The fixture and helpers of screen tests: a fresh program state and console on a
// scripted backend, keys to queue, and checks of text and colours on either page.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "support/scripted.h"
#include "support/test_devices.h"

namespace testing_support {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Queues the characters of text as keys.
  void Type(std::string_view text) { backend.Type(text); }
  void Key(char c, double delay = 0) { backend.Key(static_cast<unsigned char>(c), delay); }
  void Extended(int scan, double delay = 0) { backend.Extended(scan, delay); }

  // Runs body until it returns or the script runs out; true when it ran out.
  bool RunScript(const std::function<void()>& body);

  testing_support::ScriptedBackend backend;
  TestDevices devices;
};

// The model at its start values and every screen layer's record reset.
void ResetStates();

// The len characters of a page from (row, col), as text.
std::string TextAt(int page, int row, int col, int len);
// The text of page 0.
inline std::string TextAt(int row, int col, int len) { return TextAt(0, row, col, len); }

// Checks that text stands at (row, col) of page in colours fg on bg.
::testing::AssertionResult HasText(int page, int row, int col, std::string_view text, int fg,
                                   int bg);

// Checks that two pages hold the same characters in the same colours, naming the
// first cell that differs.
::testing::AssertionResult SamePage(const terminal::Page& want, const terminal::Page& got);

#define EXPECT_TEXT(row, col, text, fg, bg) \
  EXPECT_TRUE(::testing_support::HasText(0, row, col, text, fg, bg))
#define EXPECT_TEXT_ON(page, row, col, text, fg, bg) \
  EXPECT_TRUE(::testing_support::HasText(page, row, col, text, fg, bg))

}  // namespace testing_support
