// The end-to-end harness: forkpty starts the program on an 80x25 pseudo-terminal,
// its output is fed to libvterm, and the questions about the screen are answered
// from libvterm's cells and the terminal modes it saw (session_terminal holds that
// side). Keys go in as xterm sends them in the modes the program set. Every wait
// blocks in poll().
#include "e2e/harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "e2e/session_terminal.h"

namespace e2e {
namespace {

// Temporary directories made for the tests; removed when the test program ends.
std::vector<std::string>& TempDirs() {
  static std::vector<std::string> dirs;
  return dirs;
}

void RemoveTempDirs() {
  std::error_code ignored;
  for (const std::string& dir : TempDirs()) std::filesystem::remove_all(dir, ignored);
}

// libfaketime shares a program's fast clock with its children through a semaphore and
// shared memory named by the process id, which only the process that made them
// removes, and only when it exits by itself: gone with the program, whoever made them.
void RemoveFastClockTraces(int pid) {
  sem_unlink(("/faketime_sem_" + std::to_string(pid)).c_str());
  shm_unlink(("/faketime_shm_" + std::to_string(pid)).c_str());
}

}  // namespace

std::string MakeTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/quillorama-e2e-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  // Registered once, with the first directory. The call to TempDirs() has built the list before
  // that, and exit handlers run in reverse order, so the removal runs while the list still exists.
  if (TempDirs().empty()) std::atexit(RemoveTempDirs);
  TempDirs().push_back(pattern);
  return pattern;
}

Session::Session(std::string dir, std::vector<std::string> extra_env, std::string binary,
                 std::vector<std::string> args)
    : impl_(new Impl), dir_(std::move(dir)) {
  if (dir_.empty()) dir_ = MakeTempDir();
  Impl& impl = *impl_;
  impl.vt = vterm_new(kRows, kCols);
  vterm_set_utf8(impl.vt, 1);
  vterm_output_set_callback(impl.vt, &Impl::Output, impl_);
  impl.screen = vterm_obtain_screen(impl.vt);
  static const VTermScreenCallbacks kCallbacks = {nullptr,     nullptr, nullptr, &Impl::TermProp,
                                                  &Impl::Bell, nullptr, nullptr, nullptr};
  vterm_screen_set_callbacks(impl.screen, &kCallbacks, impl_);
  vterm_screen_enable_altscreen(impl.screen, 1);
  vterm_screen_reset(impl.screen, 1);

  std::vector<std::string> storage;
  std::vector<char*> envp = Environment(storage, extra_env);
  if (binary.empty()) binary = QUILLORAMA_BINARY;
  std::vector<char*> argv = {binary.data()};
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  winsize size{};
  size.ws_row = kRows;
  size.ws_col = kCols;
  // The modes a fresh terminal has, kept to compare with those the program leaves.
  int probe_master = -1;
  int probe_slave = -1;
  if (openpty(&probe_master, &probe_slave, nullptr, nullptr, &size) != 0 ||
      tcgetattr(probe_slave, &impl.start_modes) != 0) {
    throw std::runtime_error("openpty failed");
  }
  close(probe_master);
  close(probe_slave);
  pid_ = forkpty(&impl.fd, nullptr, &impl.start_modes, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  impl.pid = pid_;
  if (pid_ == 0) {
    if (chdir(dir_.c_str()) != 0) _exit(127);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  fcntl(impl.fd, F_SETFL, fcntl(impl.fd, F_GETFL) | O_NONBLOCK);
  fcntl(impl.fd, F_SETFD, FD_CLOEXEC);
}

Session::~Session() {
  if (!impl_->exited && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (pid_ > 0) RemoveFastClockTraces(pid_);
  if (impl_->fd >= 0) close(impl_->fd);
  vterm_free(impl_->vt);
  delete impl_;
}

void Session::Send(std::string_view bytes) {
  Impl& impl = *impl_;
  // The gap counts from the last ESC sent, and output is still read meanwhile. Only bytes ending
  // in ESC start it: an arrow key such as ESC [ A ends in a letter, so the next key goes at once.
  auto gap_end = impl.last_esc + kEscGap;
  if (Clock::now() < gap_end) impl.PumpUntil(gap_end, bytes_received_);
  impl.to_send.append(bytes);
  impl.Flush();
  if (!bytes.empty() && bytes.back() == '\x1b') impl.last_esc = Clock::now();
}

void Session::SendKey(NamedKey key) {
  VTermKey vterm_key = VTERM_KEY_NONE;
  switch (key) {
    case NamedKey::kEnter:
      return Send("\r");
    case NamedKey::kEsc:
      return Send("\x1b");
    case NamedKey::kBackspace:
      return Send("\x7f");
    case NamedKey::kSpace:
      return Send(" ");
    case NamedKey::kUp:
      vterm_key = VTERM_KEY_UP;
      break;
    case NamedKey::kDown:
      vterm_key = VTERM_KEY_DOWN;
      break;
    case NamedKey::kLeft:
      vterm_key = VTERM_KEY_LEFT;
      break;
    case NamedKey::kRight:
      vterm_key = VTERM_KEY_RIGHT;
      break;
    case NamedKey::kHome:
      vterm_key = VTERM_KEY_HOME;
      break;
    case NamedKey::kEnd:
      vterm_key = VTERM_KEY_END;
      break;
    case NamedKey::kPgUp:
      vterm_key = VTERM_KEY_PAGEUP;
      break;
    case NamedKey::kPgDn:
      vterm_key = VTERM_KEY_PAGEDOWN;
      break;
    case NamedKey::kF1:
      vterm_key = static_cast<VTermKey>(VTERM_KEY_FUNCTION(1));
      break;
    case NamedKey::kF2:
      vterm_key = static_cast<VTermKey>(VTERM_KEY_FUNCTION(2));
      break;
    case NamedKey::kF4:
      vterm_key = static_cast<VTermKey>(VTERM_KEY_FUNCTION(4));
      break;
    case NamedKey::kF5:
      vterm_key = static_cast<VTermKey>(VTERM_KEY_FUNCTION(5));
      break;
    case NamedKey::kF8:
      vterm_key = static_cast<VTermKey>(VTERM_KEY_FUNCTION(8));
      break;
  }
  // libvterm encodes the key for the cursor and keypad modes the program set.
  Send(impl_->Encoded([&] { vterm_keyboard_key(impl_->vt, vterm_key, VTERM_MOD_NONE); }));
}

void Session::Type(std::string_view text) { Send(text); }

// libvterm encodes the mouse for the tracking mode and report form the program set.
void Session::MousePress(int row, int col) {
  Send(impl_->Encoded([&] {
    // The move comes first because a button event carries no position and is reported where the
    // pointer last was. With no mouse mode set, nothing is encoded and nothing is sent.
    vterm_mouse_move(impl_->vt, row - 1, col - 1, VTERM_MOD_NONE);
    vterm_mouse_button(impl_->vt, 1, true, VTERM_MOD_NONE);
  }));
}

void Session::MouseMove(int row, int col) {
  Send(impl_->Encoded([&] { vterm_mouse_move(impl_->vt, row - 1, col - 1, VTERM_MOD_NONE); }));
}

void Session::MouseRelease(int row, int col) {
  Send(impl_->Encoded([&] {
    vterm_mouse_move(impl_->vt, row - 1, col - 1, VTERM_MOD_NONE);
    vterm_mouse_button(impl_->vt, 1, false, VTERM_MOD_NONE);
  }));
}

void Session::Click(int row, int col) {
  MousePress(row, col);
  MouseRelease(row, col);
}

void Session::Wheel(bool up) {
  // libvterm takes the wheel as buttons 4 and 5; a notch is a press with no release.
  Send(impl_->Encoded([&] { vterm_mouse_button(impl_->vt, up ? 4 : 5, true, VTERM_MOD_NONE); }));
}

bool Session::ReportsDrags() const { return impl_->mouse == VTERM_PROP_MOUSE_DRAG; }

const std::string& Session::Output() const { return impl_->output; }

bool Session::WaitForText(std::string_view text, int timeout_ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    // Checked before reading, so a text already on the screen succeeds even with a timeout of 0.
    // Rows are joined by line feeds, so a text broken over two rows is not found.
    if (Screen().find(text) != std::string::npos) return impl_->FinishFrame(bytes_received_);
    if (impl_->eof || Clock::now() >= deadline) return false;
    impl_->Pump(MillisLeft(deadline), bytes_received_);
  }
}

bool Session::WaitForTextAt(int row, int col, std::string_view text, int timeout_ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  std::vector<std::string> wanted = SplitUtf8(text);
  auto shows = [&] {
    for (size_t i = 0; i < wanted.size(); ++i) {
      if (impl_->CellText(row, col + static_cast<int>(i)) != wanted[i]) return false;
    }
    return true;
  };
  for (;;) {
    if (shows()) return impl_->FinishFrame(bytes_received_);
    if (impl_->eof || Clock::now() >= deadline) return false;
    impl_->Pump(MillisLeft(deadline), bytes_received_);
  }
}

void Session::Settle(int ms) {
  impl_->PumpUntil(Clock::now() + std::chrono::milliseconds(ms), bytes_received_);
}

void Session::AwaitFrame(int timeout_ms) {
  if (impl_->Pump(timeout_ms, bytes_received_)) impl_->FinishFrame(bytes_received_);
}

std::string Session::Row(int row) {
  std::string text;
  for (int col = 1; col <= impl_->cols; ++col) text += impl_->CellText(row, col);
  return text;
}

std::string Session::Screen() {
  std::string text;
  for (int row = 1; row <= impl_->rows; ++row) {
    if (row > 1) text += '\n';
    text += Row(row);
  }
  return text;
}

CellInfo Session::CellAt(int row, int col) {
  VTermScreenCell cell = impl_->Cell(row, col);
  CellInfo info;
  info.ch = impl_->CellText(row, col);
  VTermColor fg = cell.attrs.reverse ? cell.bg : cell.fg;
  VTermColor bg = cell.attrs.reverse ? cell.fg : cell.bg;
  info.fg = ColourNumber(fg, true, cell.attrs.bold);
  info.bg = ColourNumber(bg, false, false);
  info.blink = cell.attrs.blink;
  info.bold = cell.attrs.bold;
  return info;
}

int Session::CursorRow() {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(impl_->vt), &pos);
  return pos.row + 1;
}

int Session::CursorCol() {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(impl_->vt), &pos);
  return pos.col + 1;
}

bool Session::CursorVisible() { return impl_->cursor_visible; }

bool Session::CursorUnderline() { return impl_->cursor_shape == VTERM_PROP_CURSORSHAPE_UNDERLINE; }

void Session::Resize(int rows, int cols) {
  Impl& impl = *impl_;
  // The bounds and libvterm change before the ioctl, because a new size sends the program SIGWINCH
  // and its redraw must meet a screen of that size.
  impl.rows = rows;
  impl.cols = cols;
  vterm_set_size(impl.vt, rows, cols);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  ioctl(impl.fd, TIOCSWINSZ, &size);
}

void Session::Signal(int sig) { kill(pid_, sig); }

void Session::CloseTerminal() {
  // Closing this end hangs up the terminal, and the kernel sends the program SIGHUP. Setting eof
  // then keeps Pump from using the closed descriptor.
  if (impl_->fd >= 0) close(impl_->fd);
  impl_->fd = -1;
  impl_->eof = true;
}

int Session::WaitExit(int timeout_ms) {
  Impl& impl = *impl_;
  // waitpid can collect a child only once, so later calls answer from the stored status.
  if (impl.exited) return impl.status;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  // Output is read while waiting, as a program blocked on a full terminal could not exit. This
  // returns early once the program's side closes.
  impl.PumpUntil(deadline, bytes_received_);
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      impl.exited = true;
      // Death by a signal is told as a shell does: SIGTERM, 15, gives 143.
      impl.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
      return impl.status;
    }
    // The program is still running and can be waited for again; a test can use a short timeout and
    // -1 to show that it has not quit.
    if (Clock::now() >= deadline) return -1;
    // The terminal has closed; the program is on its way out.
    poll(nullptr, 0, std::min(10, MillisLeft(deadline)));
  }
}

bool Session::TerminalRestored() {
  // A program that never entered the alternate screen gives false, as it has left nothing to
  // restore.
  return impl_->altscreen_seen && !impl_->altscreen && impl_->cursor_visible;
}

bool Session::ModesRestored() {
  termios now{};
  // The modes belong to the terminal pair, so this end can read them after the program has exited,
  // but not after CloseTerminal.
  if (impl_->fd < 0 || tcgetattr(impl_->fd, &now) != 0) return false;
  const termios& was = impl_->start_modes;
  return now.c_iflag == was.c_iflag && now.c_oflag == was.c_oflag && now.c_cflag == was.c_cflag &&
         now.c_lflag == was.c_lflag &&
         std::equal(std::begin(now.c_cc), std::end(now.c_cc), std::begin(was.c_cc));
}

int Session::Bells() const { return impl_->bells; }

}  // namespace e2e
