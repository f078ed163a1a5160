// The main menu, the program's home screen, and its quit confirmation.
#pragma once

namespace app {

// Thrown by the quit confirmation's Y: main restores the terminal and exits 0.
struct QuitProgram {};

// Runs the main menu for the rest of the program; leaves only by QuitProgram.
[[noreturn]] void RunMainMenu();

// The quit prompt on row 23: N restores the row, Y ends the program.
void QuitConfirmation();

}  // namespace app
