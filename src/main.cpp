// The program: reads the command line (batch puzzles run without a terminal; the
// puzzle rules hold in both modes), otherwise starts the terminal backend, runs
// start-up and the main menu, and gives the terminal back on every way out (the
// backend's destructor runs before any message goes to stderr, so the message lands
// on the restored terminal).
#include <cstdio>
#include <exception>
#include <string>

#include "app/main_menu.h"
#include "app/startup.h"
#include "batch/batch_run.h"
#include "batch/command_line.h"
#include "console/devices.h"
#include "console/errors.h"
#include "console/events.h"
#include "console/keyboard.h"
#include "console/spooler.h"
#include "console/terminal.h"
#include "console/text.h"
#include "console/version.h"
#include "files/error_handler.h"
#include "frame/state.h"

int main(int argc, char** argv) {
  batch::CommandLine command_line = batch::ParseCommandLine(argc, argv);
  frame::SetStartRules(command_line.rules);
  switch (command_line.mode) {
    case batch::Mode::kHelp:
      std::fputs(batch::HelpText().c_str(), stdout);
      return 0;
    case batch::Mode::kVersion:
      std::printf("quillorama %s\n", std::string(console::kVersion).c_str());
      return 0;
    case batch::Mode::kUsageError:
      return batch::ReportUsageError(command_line.error);
    case batch::Mode::kBatch: {
      console::SpoolerDevices spooler;
      console::InstallDevices(&spooler);
      int status = batch::RunBatch(command_line.batch);
      console::InstallDevices(nullptr);
      return status;
    }
    case batch::Mode::kInteractive:
      break;
  }
  try {
    console::TerminalBackend terminal(command_line.quiet, command_line.mouse);
    console::InstallBackend(&terminal);
    console::SpoolerDevices spooler;
    console::InstallDevices(&spooler);
    try {
      app::StartUp(files::ErrorHandler);
      app::RunMainMenu();
    } catch (const app::QuitProgram&) {
      return 0;
    }
  } catch (const console::FatalError& error) {
    std::fprintf(stderr, "quillorama: %s\n", console::Printable(error.what()).c_str());
    return 1;
  } catch (const console::SaveAbandoned& error) {
    std::fprintf(stderr, "quillorama: %s: %s\n", console::ErrorMeaning(error.number).c_str(),
                 console::Printable(error.file).c_str());
    return 1;
  } catch (const std::exception& error) {
    // The terminal type's refusal among them: TERM is outside text.
    std::fprintf(stderr, "quillorama: %s\n", console::Printable(error.what()).c_str());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "quillorama: unexpected failure\n");
    return 1;
  }
}
