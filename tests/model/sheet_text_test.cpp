// The title and instruction checks: printable UTF-8 on one line, not blank, and at
// most 80 characters however many bytes they take.
#include "model/sheet_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text n times over.
std::string Times(int n, const std::string& text) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

TEST(SheetText, TextsUpToEightyCharactersPassWhateverTheirBytes) {
  for (const std::string& text :
       {std::string("Animals of the river"), Times(80, "a"), Times(80, "\xC3\xA9"),
        Times(80, "e\xCC\x81"), Times(80, "\xE6\xB0\xB4"), std::string("Find 12 words: go!"),
        std::string("Caf\xC3\xA9 \xE2\x80\x94 Ma\xC3\xB1"
                    "ana")}) {
    EXPECT_EQ(model::SheetTextError(text), "") << text;
  }
}

TEST(SheetText, EachFaultSaysWhy) {
  const std::string unprintable =
      " may hold only printable characters on one line, in UTF-8 (no tabs or line breaks)";
  struct Case {
    std::string text;
    std::string error;
  };
  for (const Case& c : {
           Case{Times(81, "a"), " is 81 characters long; it may have at most 80"},
           Case{Times(81, "\xC3\xA9"), " is 81 characters long; it may have at most 80"},
           Case{Times(81, "e\xCC\x81"), " is 81 characters long; it may have at most 80"},
           Case{Times(200, "\xE6\xB0\xB4"), " is 200 characters long; it may have at most 80"},
           Case{"Two\tcolumns", unprintable},
           Case{"Two\nlines", unprintable},
           Case{"Red \x1b[31m", unprintable},
           Case{"Bad \xff byte", unprintable},
           Case{"Cut \xC3", unprintable},
           Case{std::string("Nul \0 inside", 12), unprintable},
           Case{"Line\xE2\x80\xA8separator", unprintable},
           Case{"Hidden \xE2\x80\xAE override", unprintable},
           Case{"", " needs some text"},
           Case{"   ", " needs some text"},
       }) {
    EXPECT_EQ(model::SheetTextError(c.text), c.error) << c.text;
  }
}

}  // namespace
