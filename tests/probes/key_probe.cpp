// The key probe: the terminal backend alone, showing on row 1 a running count and
// the raw code of every key it decodes ("3: 328"), so the end-to-end tests can
// check the decoding of each key as the terminal sends it.
#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/terminal.h"

int main() {
  console::TerminalBackend terminal;
  console::InstallBackend(&terminal);
  console::SetColours(console::kGrey, console::kBlack);
  console::Clear();
  console::WriteAt(1, 1, "ready");
  console::Present();
  for (int count = 1;;) {
    int raw = terminal.ReadKey(1000, true);
    if (raw == console::kNoKey) continue;
    std::string line = std::to_string(count++) + ": " + std::to_string(raw);
    console::WriteAt(1, 1, line + std::string(20, ' '));
    console::Present();
  }
}
