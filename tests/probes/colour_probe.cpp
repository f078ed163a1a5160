// The colour probe: the terminal backend alone, showing "ready" on row 1 and below
// it a chart of every text colour on every background: row 3 + bg, column 1 + fg
// holds the hexadecimal digit of fg in fg on bg. ESC ends it.
#include "console/keyboard.h"
#include "console/screen.h"
#include "terminal/terminal.h"

int main() {
  terminal::TerminalBackend terminal(nullptr, false);  // silent, and no mouse reports
  console::InstallBackend(&terminal);
  console::SetColours(console::kGrey, console::kBlack);
  console::Clear();
  constexpr const char* kDigits = "0123456789ABCDEF";
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      console::SetColours(fg, bg);
      console::WriteAt(3 + bg, 1 + fg, std::string_view(kDigits + fg, 1));
    }
  }
  console::SetColours(console::kGrey, console::kBlack);
  console::WriteAt(1, 1, "ready");
  console::Present();
  while (terminal.ReadKey(1000, true) != 27) {
  }
}
