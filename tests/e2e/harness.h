// The end-to-end harness: the real program in a pseudo-terminal of 80x25
// (TERM=xterm-256color, LANG=C.UTF-8, a fresh XDG_STATE_HOME), its output read back
// through libvterm, so tests see the screen, colours and blink as a user does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

enum class NamedKey {
  kEnter,
  kEsc,
  kBackspace,
  kSpace,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPgUp,
  kPgDn,
  kF1,
  kF2,
  kF4,
  kF5,
  kF8,
};

// One screen cell: its character as UTF-8, its colours as the program's colour
// numbers (foreground 0..15, background 0..7), whether it blinks and whether it is
// bold (as an 8-colour terminal draws a bright colour).
struct CellInfo {
  std::string ch;
  int fg = -1;
  int bg = -1;
  bool blink = false;
  bool bold = false;
};

// A fresh empty temporary directory.
std::string MakeTempDir();

class Session {
 public:
  // Starts the program in dir (a fresh temporary directory when empty), with extra
  // environment entries "NAME=value" ("TERM=xterm-16color" replaces the default
  // terminal type, for one); binary, when given, starts another program
  // (such as the key probe or a shell) in the same terminal instead, with args.
  explicit Session(std::string dir = "", std::vector<std::string> extra_env = {},
                   std::string binary = "", std::vector<std::string> args = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const std::string& dir() const { return dir_; }

  void Send(std::string_view bytes);
  void SendKey(NamedKey key);
  void Type(std::string_view text);

  // The mouse, reported as the terminal reports it in the modes the program set (not
  // at all while it set none): the left button pressed at (row, col), the pointer
  // moved there with the button held, the button released there; a press and a
  // release; the wheel turned up or down.
  void MousePress(int row, int col);
  void MouseMove(int row, int col);
  void MouseRelease(int row, int col);
  void Click(int row, int col);
  void Wheel(bool up);
  // Whether the program has the terminal report the mouse while a button is held
  // (button-event tracking).
  bool ReportsDrags() const;
  // Everything the program wrote to the terminal so far.
  const std::string& Output() const;

  // Reads the program's output until text shows anywhere (or at (row, col)), or the
  // timeout passes; false on timeout.
  bool WaitForText(std::string_view text, int timeout_ms = 5000);
  bool WaitForTextAt(int row, int col, std::string_view text, int timeout_ms = 5000);
  // Reads output for ms milliseconds.
  void Settle(int ms = 150);
  // Waits up to timeout_ms for output, and reads the whole frame of what comes.
  void AwaitFrame(int timeout_ms);

  // Row 1..25 as UTF-8, 80 cells.
  std::string Row(int row);
  // The whole screen, rows joined by newlines.
  std::string Screen();
  CellInfo CellAt(int row, int col);
  // The cursor position (1-based) and whether it is visible.
  int CursorRow();
  int CursorCol();
  bool CursorVisible();
  // Whether the cursor has the underline shape (else a block).
  bool CursorUnderline();

  // Gives the terminal a new size, as a user resizing the window does.
  void Resize(int rows, int cols);

  // How many bytes the program wrote to the terminal so far.
  long BytesReceived() const { return bytes_received_; }
  // Times the program rang the terminal's bell so far.
  int Bells() const;

  void Signal(int sig);
  // Closes the terminal under the program, as when its window is closed.
  void CloseTerminal();
  // Waits for the program to end: its exit status, 128 + n after signal n, -1 when
  // it is still running after the timeout.
  int WaitExit(int timeout_ms = 5000);
  // Whether the terminal was given back: the alternate screen left, the cursor shown.
  bool TerminalRestored();
  // Whether the terminal's modes (echo, line editing, signals ...) are back as they
  // were when the program started.
  bool ModesRestored();
  int pid() const { return pid_; }

 private:
  struct Impl;
  Impl* impl_ = nullptr;
  std::string dir_;
  int pid_ = -1;
  long bytes_received_ = 0;
};

}  // namespace e2e
