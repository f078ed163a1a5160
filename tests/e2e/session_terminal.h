// The harness's side of the program's terminal: libvterm's screen and the modes it
// saw, the bytes going both ways, and the text and colour helpers that the session's
// questions about the screen use.
#pragma once

#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/harness.h"

namespace e2e {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 25;
constexpr int kCols = 80;
// A key sent this soon after ESC would join it into an escape sequence; the harness
// keeps the gap a typing user leaves.
constexpr auto kEscGap = std::chrono::milliseconds(80);

// The whole milliseconds until deadline, 0 once it has passed.
int MillisLeft(Clock::time_point deadline);

// Appends code point c to out as UTF-8.
void AppendUtf8(std::string& out, uint32_t c);

// The characters of a UTF-8 text, one string each.
std::vector<std::string> SplitUtf8(std::string_view text);

// The program's colour number of a libvterm colour; -1 for the terminal's default.
int ColourNumber(VTermColor colour, bool foreground, bool bold);

// The program's environment: the test's own without terminal type, locale and size,
// then TERM=xterm-256color, LANG=C.UTF-8 and the extra entries over them; storage
// holds the texts the pointers point into.
std::vector<char*> Environment(std::vector<std::string>& storage,
                               const std::vector<std::string>& extra);

// A session's terminal: the pseudo-terminal, libvterm and what it saw.
struct Session::Impl {
  int fd = -1;
  termios start_modes{};  // the terminal's modes when the program started
  VTerm* vt = nullptr;
  std::string held;  // output not yet handed to libvterm
  VTermScreen* screen = nullptr;
  std::string to_send;  // what libvterm answers or encodes for a key
  bool eof = false;
  bool exited = false;
  int status = -1;
  bool altscreen_seen = false;
  bool altscreen = false;
  bool cursor_visible = true;
  int bells = 0;  // terminal bells rung so far
  int cursor_shape = VTERM_PROP_CURSORSHAPE_BLOCK;
  int mouse = VTERM_PROP_MOUSE_NONE;  // the mouse reports the program asked for
  std::string output;                 // every byte the program wrote
  bool owns_dir = false;
  int rows = kRows;
  int cols = kCols;
  int pid = -1;  // the program's process
  Clock::time_point last_esc{};

  static void Output(const char* bytes, size_t len, void* user) {
    static_cast<Impl*>(user)->to_send.append(bytes, len);
  }

  static int TermProp(VTermProp prop, VTermValue* value, void* user) {
    Impl& impl = *static_cast<Impl*>(user);
    switch (prop) {
      case VTERM_PROP_ALTSCREEN:
        impl.altscreen = value->boolean;
        if (value->boolean) impl.altscreen_seen = true;
        break;
      case VTERM_PROP_CURSORVISIBLE:
        impl.cursor_visible = value->boolean;
        break;
      case VTERM_PROP_CURSORSHAPE:
        impl.cursor_shape = value->number;
        break;
      case VTERM_PROP_MOUSE:
        impl.mouse = value->number;
        break;
      default:
        break;
    }
    return 1;
  }

  static int Bell(void* user) {
    ++static_cast<Impl*>(user)->bells;
    return 1;
  }

  // Writes what is waiting to go to the program.
  void Flush();

  // Hands output to libvterm. This libvterm reads only the first mode of a combined
  // DEC mode set, so the block cursor's "blink on, cursor shown" is split in two; a
  // sequence cut between two reads waits for the rest.
  void Feed(std::string_view bytes);

  // Blocks up to timeout_ms for output and feeds all that is there to libvterm;
  // false when nothing came.
  bool Pump(int timeout_ms, long& bytes_received);

  // A text can show while the rest of its frame is still on its way: reads on until
  // nothing more is on its way, so the whole frame is there. That is at once when the
  // program waits in a system call other than a write (its poll for keys, a sleep),
  // else once the output has been quiet for a moment; at most 150 ms while it never
  // pauses (an animation's frames come whole long before that). Always true.
  bool FinishFrame(long& bytes_received);

  // Whether the program waits in a system call other than a write: then all it wrote
  // so far has come, and it writes nothing until it wakes. Never for a process that
  // has children of its own.
  bool ProgramWaits() const;

  // What libvterm sends for an event of its keyboard or mouse, taken out of to_send.
  std::string Encoded(const std::function<void()>& event);

  void PumpUntil(Clock::time_point deadline, long& bytes_received);

  VTermScreenCell Cell(int row, int col) const;

  std::string CellText(int row, int col) const;
};

}  // namespace e2e
