// The disguise dialog: Y, N and ESC, and the label they leave on the status panel.
#include "options/disguise.h"

#include "console/screen.h"
#include "model/state.h"
#include "options/word_lists.h"

namespace {

using namespace console;
using options_test::OptionsTest;

// Each case starts from fresh start values with flag and label set to the opposite side, runs the
// dialog over queued keys, and expects the flag, the stored label and the text on row 23 to agree.
// Keys that are no answer are passed over in silence. The prompt checks after the loop read the
// screen left by the last case.
class DisguiseTest : public OptionsTest {};

TEST_F(DisguiseTest, YesSwitchesOnNoAndEscSwitchOff) {
  struct Case {
    const char* keys;
    int start, on;
    const char* label;
  } cases[] = {
      {"Y", 0, 1, "  ON "}, {"y", 0, 1, "  ON "},    {"N", 1, 0, " OFF "},
      {"n", 1, 0, " OFF "}, {"\x1b", 1, 0, " OFF "}, {"x\rq Y", 0, 1, "  ON "},
  };
  for (const Case& c : cases) {
    model::SetStartValues();
    model::ProgramState& s = model::state();
    s.disguise_on = c.start;
    s.disguise_label = c.start ? "  ON " : " OFF ";
    Type(c.keys);
    EXPECT_FALSE(RunScript([] { options::DisguiseDialog(); })) << c.keys;
    EXPECT_TRUE(rec.script_done()) << c.keys;
    EXPECT_EQ(s.disguise_on, c.on) << c.keys;
    EXPECT_EQ(s.disguise_label, c.label) << c.keys;
    EXPECT_TEXT(23, 50, c.label, kWhite, kRed);
  }
  EXPECT_TEXT(19, 3,
              "Enter Y to disguise or N to display the words whilst calculating. <ESC> ABORT",
              kBlack, kGrey);
  EXPECT_TEXT(22, 47, "Enter  Y/N", kWhite, kRed);
  EXPECT_TRUE(rec.tones.empty());
}

}  // namespace
