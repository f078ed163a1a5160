// The key probe: the terminal backend alone, showing on row 1 a running count and
// the raw code of every key it decodes ("3: 328"), so the end-to-end tests can
// check the decoding of each key as the terminal sends it. The cursor stands at
// (2, 1), an underline before an odd count of keys and a block after one.
#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "terminal/terminal.h"

int main() {
  terminal::TerminalBackend terminal(nullptr, false);  // silent, and no mouse reports
  console::InstallBackend(&terminal);
  console::SetColours(console::kGrey, console::kBlack);
  console::Clear();
  console::WriteAt(1, 1, "ready");
  console::Locate(2, 1);
  console::ShowCursor(true);
  console::Present();
  for (int count = 1;;) {
    int raw = terminal.ReadKey(1000, true);
    if (raw == terminal::kNoKey) continue;
    std::string line = std::to_string(count++) + ": " + std::to_string(raw);
    console::WriteAt(1, 1, line + std::string(20, ' '));
    console::Locate(2, 1);
    console::SetCursorShape(count % 2 == 0 ? 1 : 6, 7);
    console::Present();
  }
}
