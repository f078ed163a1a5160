// The program: starts the terminal backend, runs the main menu, and gives the
// terminal back on every way out (the backend's destructor runs before any
// message goes to stderr, so the message lands on the restored terminal).
#include <cstdio>
#include <cstring>
#include <exception>

#include "console/errors.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/terminal.h"
#include "frame/main_menu.h"
#include "frame/state.h"

namespace {

constexpr const char* kVersion = "quillorama 7.0";
constexpr const char* kUsage = "usage: quillorama [--quiet] [--help | --version]";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::printf(
        "%s\nA word-search puzzle maker for the terminal. Run it in the folder that holds "
        "your word files (*.Q_R).\n"
        "  --quiet    play no tones; the beep rings the terminal's bell\n",
        kUsage);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s\n", kVersion);
    return 0;
  }
  bool quiet = argc == 2 && std::strcmp(argv[1], "--quiet") == 0;
  if (argc > (quiet ? 2 : 1)) {
    std::fprintf(stderr, "%s\n", kUsage);
    return 2;
  }
  try {
    console::TerminalBackend terminal(quiet);
    console::InstallBackend(&terminal);
    try {
      frame::SetStartValues();
      frame::state().saved_keyboard_flags = console::KeyboardToggles();
      console::SelectPage(0);
      console::ShowCursor(false);
      frame::RunMainMenu();
    } catch (const frame::QuitProgram&) {
      return 0;
    }
  } catch (const console::FatalError& error) {
    std::fprintf(stderr, "quillorama: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillorama: %s\n", error.what());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "quillorama: unexpected failure\n");
    return 1;
  }
}
