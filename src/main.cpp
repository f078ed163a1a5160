// The program: starts the terminal backend, runs start-up and the main menu, and
// gives the terminal back on every way out (the backend's destructor runs before any
// message goes to stderr, so the message lands on the restored terminal).
#include <cstdio>
#include <cstring>
#include <exception>

#include "console/devices.h"
#include "console/errors.h"
#include "console/keyboard.h"
#include "console/spooler.h"
#include "console/terminal.h"
#include "files/error_handler.h"
#include "frame/main_menu.h"
#include "frame/startup.h"

namespace {

constexpr const char* kVersion = "quillorama 7.0";
constexpr const char* kUsage = "usage: quillorama [--help | --version]";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::printf(
        "%s\nA word-search puzzle maker for the terminal. Run it in the folder that holds "
        "your word files (*.Q_R).\n",
        kUsage);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s\n", kVersion);
    return 0;
  }
  if (argc > 1) {
    std::fprintf(stderr, "%s\n", kUsage);
    return 2;
  }
  try {
    console::TerminalBackend terminal;
    console::InstallBackend(&terminal);
    console::SpoolerDevices spooler;
    console::InstallDevices(&spooler);
    try {
      frame::StartUp(files::ErrorHandler);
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
