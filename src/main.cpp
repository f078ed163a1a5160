// The program: reads the command line (batch puzzles run without a terminal; the
// puzzle rules hold in both modes), otherwise starts the terminal backend, runs
// start-up and the main menu, and gives the terminal back on every way out (the
// backend's destructor runs before any message goes to stderr, so the message lands
// on the restored terminal).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "app/main_menu.h"
#include "app/startup.h"
#include "batch/batch_run.h"
#include "cli/command_line.h"
#include "console/events.h"
#include "console/keyboard.h"
#include "console/version.h"
#include "devices/devices.h"
#include "devices/errors.h"
#include "devices/sound.h"
#include "devices/spooler.h"
#include "devices/standard_streams.h"
#include "files/error_handler.h"
#include "model/state.h"
#include "play/game_files.h"
#include "play/state.h"
#include "terminal/terminal.h"
#include "terminal/text.h"

int main(int argc, char** argv) {
  devices::OpenClosedStandardStreams();
  cli::CommandLine command_line = cli::ParseCommandLine(argc, argv);
  model::SetStartRules(command_line.rules);
  model::SetStartLanguage(command_line.language);
  model::SetStartOutline(command_line.outline);
  switch (command_line.mode) {
    case cli::Mode::kHelp:
      std::fputs(cli::HelpText().c_str(), stdout);
      return 0;
    case cli::Mode::kVersion:
      std::printf("quillorama %s\n", std::string(console::kVersion).c_str());
      return 0;
    case cli::Mode::kUsageError:
      return cli::ReportUsageError(command_line.error);
    case cli::Mode::kBatch: {
      devices::SpoolerDevices spooler;
      devices::InstallDevices(&spooler);
      int status = batch::RunBatch(command_line.batch, cli::ReportUsageError);
      devices::InstallDevices(nullptr);
      return status;
    }
    case cli::Mode::kInteractive:
      break;
  }
  try {
    // The device opens on the player's own thread, so start-up does not wait for it.
    std::optional<devices::SoundPlayer> sound;
    if (!command_line.quiet) sound.emplace("default");
    terminal::TerminalBackend terminal(sound ? &*sound : nullptr, command_line.mouse);
    console::InstallBackend(&terminal);
    devices::SpoolerDevices spooler;
    devices::InstallDevices(&spooler);
    try {
      app::StartUp(files::ErrorHandler);
      play::state().state_folder =
          play::StateFolderOf(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
      play::state().show_clock = command_line.timer;
      app::RunMainMenu();
    } catch (const app::QuitProgram&) {
      return 0;
    }
  } catch (const devices::FatalError& error) {
    std::fprintf(stderr, "quillorama: %s\n", terminal::Printable(error.what()).c_str());
    return 1;
  } catch (const devices::Abandoned& error) {
    std::fprintf(stderr, "quillorama: %s: %s\n", devices::ErrorMeaning(error.number).c_str(),
                 terminal::Printable(error.file).c_str());
    return 1;
  } catch (const std::exception& error) {
    // The terminal type's refusal among them: TERM is outside text.
    std::fprintf(stderr, "quillorama: %s\n", terminal::Printable(error.what()).c_str());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "quillorama: unexpected failure\n");
    return 1;
  }
}
