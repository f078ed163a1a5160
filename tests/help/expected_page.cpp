// Building an expected page.
#include "help/expected_page.h"

#include "console/screen.h"
#include "widgets/widgets.h"

namespace help_test {

terminal::Page Render(const Expected& page) {
  int shown = console::ActivePage();
  console::SelectPage(0);
  console::SetColours(page.fg, page.bg);
  console::Clear();
  for (const Box& box : page.boxes) {
    widgets::DrawBox(box.top, box.left, box.bottom, box.right, box.fg, box.bg);
  }
  terminal::Page out = console::PageAt(0);
  console::SelectPage(shown);
  for (const Text& text : page.texts) {
    auto attr = static_cast<unsigned char>(console::Attribute(text.fg, text.bg));
    for (size_t i = 0; i < text.text.size(); ++i) {
      out[text.row - 1][text.col - 1 + i] = {static_cast<unsigned char>(text.text[i]), attr};
    }
  }
  return out;
}

}  // namespace help_test
