// The end-to-end harness: forkpty starts the program on an 80x25 pseudo-terminal,
// its output is fed to libvterm, and the questions about the screen are answered
// from libvterm's cells and the terminal modes it saw. Keys go in as xterm sends
// them in the modes the program set. Every wait blocks in poll().
#include "e2e/harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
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

#include "terminal/palette.h"

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 25;
constexpr int kCols = 80;
// A key sent this soon after ESC would join it into an escape sequence; the harness
// keeps the gap a typing user leaves.
constexpr auto kEscGap = std::chrono::milliseconds(80);

// Temporary directories made for the tests; removed when the test program ends.
std::vector<std::string>& TempDirs() {
  static std::vector<std::string> dirs;
  return dirs;
}

void RemoveTempDirs() {
  std::error_code ignored;
  for (const std::string& dir : TempDirs()) std::filesystem::remove_all(dir, ignored);
}

int MillisLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> SplitUtf8(std::string_view text) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size();) {
    size_t len = 1;
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) {
      len = 4;
    } else if (lead >= 0xE0) {
      len = 3;
    } else if (lead >= 0xC0) {
      len = 2;
    }
    chars.emplace_back(text.substr(i, len));
    i += len;
  }
  return chars;
}

// The program's colour number of a libvterm colour; -1 for the terminal's default.
int ColourNumber(VTermColor colour, bool foreground, bool bold) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return -1;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    return terminal::ColourOfPaletteEntry(colour.indexed.idx, foreground && bold);
  }
  return terminal::ColourOfRgb({colour.rgb.red, colour.rgb.green, colour.rgb.blue});
}

std::vector<char*> Environment(std::vector<std::string>& storage,
                               const std::vector<std::string>& extra) {
  auto dropped = [](std::string_view entry) {
    for (std::string_view name : {"TERM=", "LANG=", "LC_", "LINES=", "COLUMNS=", "TERMINFO",
                                  "XDG_STATE_HOME=", "NO_COLOR="}) {
      if (entry.starts_with(name)) return true;
    }
    return false;
  };
  for (char** e = environ; *e; ++e) {
    if (!dropped(*e)) storage.emplace_back(*e);
  }
  storage.emplace_back("TERM=xterm-256color");
  storage.emplace_back("LANG=C.UTF-8");
  // Saved games and best times of a session of its own, unless it is given a folder.
  storage.emplace_back("XDG_STATE_HOME=" + MakeTempDir());
  for (const std::string& entry : extra) {
    std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(storage, [&](const std::string& e) { return e.starts_with(name); });
    storage.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& entry : storage) envp.push_back(entry.data());
  envp.push_back(nullptr);
  return envp;
}

}  // namespace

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
  void Flush() {
    size_t done = 0;
    while (done < to_send.size() && fd >= 0) {
      ssize_t n = write(fd, to_send.data() + done, to_send.size() - done);
      if (n > 0) {
        done += static_cast<size_t>(n);
      } else if (n < 0 && errno == EAGAIN) {
        pollfd p{fd, POLLOUT, 0};
        poll(&p, 1, 100);
      } else if (n < 0 && errno != EINTR) {
        break;
      }
    }
    to_send.clear();
  }

  // Hands output to libvterm. This libvterm reads only the first mode of a combined
  // DEC mode set, so the block cursor's "blink on, cursor shown" is split in two; a
  // sequence cut between two reads waits for the rest.
  void Feed(std::string_view bytes) {
    static constexpr std::string_view kCombined = "\x1b[?12;25h";
    static constexpr std::string_view kSplit = "\x1b[?12h\x1b[?25h";
    held.append(bytes);
    for (size_t at = held.find(kCombined); at != std::string::npos; at = held.find(kCombined, at)) {
      held.replace(at, kCombined.size(), kSplit);
      at += kSplit.size();
    }
    size_t keep = 0;
    for (size_t len = std::min(held.size(), kCombined.size() - 1); len > 0; --len) {
      if (kCombined.substr(0, len) == std::string_view(held).substr(held.size() - len)) {
        keep = len;
        break;
      }
    }
    vterm_input_write(vt, held.data(), held.size() - keep);
    held.erase(0, held.size() - keep);
  }

  // Blocks up to timeout_ms for output and feeds all that is there to libvterm;
  // false when nothing came.
  bool Pump(int timeout_ms, long& bytes_received) {
    if (eof) return false;
    pollfd p{fd, POLLIN, 0};
    int ready = poll(&p, 1, timeout_ms);
    if (ready <= 0) return false;
    bool got = false;
    char buffer[8192];
    for (;;) {
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n > 0) {
        output.append(buffer, static_cast<size_t>(n));
        Feed(std::string_view(buffer, static_cast<size_t>(n)));
        bytes_received += n;
        got = true;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n == 0 || errno != EAGAIN) eof = true;
      break;
    }
    Flush();
    return got;
  }

  // A text can show while the rest of its frame is still on its way: reads on until
  // the output has been quiet for a moment, so the whole frame is there. Always true.
  bool FinishFrame(long& bytes_received) {
    auto limit = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < limit && Pump(20, bytes_received)) {
    }
    return true;
  }

  // What libvterm sends for an event of its keyboard or mouse, taken out of to_send.
  std::string Encoded(const std::function<void()>& event) {
    std::string pending = std::move(to_send);
    to_send.clear();
    event();
    std::string encoded = std::move(to_send);
    to_send = std::move(pending);
    return encoded;
  }

  void PumpUntil(Clock::time_point deadline, long& bytes_received) {
    while (!eof && Clock::now() < deadline) Pump(MillisLeft(deadline), bytes_received);
  }

  VTermScreenCell Cell(int row, int col) const {
    VTermScreenCell cell{};
    if (row < 1 || row > rows || col < 1 || col > cols) return cell;
    vterm_screen_get_cell(screen, VTermPos{row - 1, col - 1}, &cell);
    return cell;
  }

  std::string CellText(int row, int col) const {
    VTermScreenCell cell = Cell(row, col);
    if (cell.chars[0] == 0 || cell.chars[0] == static_cast<uint32_t>(-1)) return " ";
    std::string text;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i]; ++i) {
      AppendUtf8(text, cell.chars[i]);
    }
    return text;
  }
};

std::string MakeTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/quillorama-e2e-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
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
  if (impl_->fd >= 0) close(impl_->fd);
  vterm_free(impl_->vt);
  delete impl_;
}

void Session::Send(std::string_view bytes) {
  Impl& impl = *impl_;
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
  Send(impl_->Encoded([&] { vterm_mouse_button(impl_->vt, up ? 4 : 5, true, VTERM_MOD_NONE); }));
}

bool Session::ReportsDrags() const { return impl_->mouse == VTERM_PROP_MOUSE_DRAG; }

const std::string& Session::Output() const { return impl_->output; }

bool Session::WaitForText(std::string_view text, int timeout_ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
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
  if (impl_->fd >= 0) close(impl_->fd);
  impl_->fd = -1;
  impl_->eof = true;
}

int Session::WaitExit(int timeout_ms) {
  Impl& impl = *impl_;
  if (impl.exited) return impl.status;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  impl.PumpUntil(deadline, bytes_received_);
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      impl.exited = true;
      impl.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
      return impl.status;
    }
    if (Clock::now() >= deadline) return -1;
    // The terminal has closed; the program is on its way out.
    poll(nullptr, 0, std::min(10, MillisLeft(deadline)));
  }
}

bool Session::TerminalRestored() {
  return impl_->altscreen_seen && !impl_->altscreen && impl_->cursor_visible;
}

bool Session::ModesRestored() {
  termios now{};
  if (impl_->fd < 0 || tcgetattr(impl_->fd, &now) != 0) return false;
  const termios& was = impl_->start_modes;
  return now.c_iflag == was.c_iflag && now.c_oflag == was.c_oflag && now.c_cflag == was.c_cflag &&
         now.c_lflag == was.c_lflag &&
         std::equal(std::begin(now.c_cc), std::end(now.c_cc), std::begin(was.c_cc));
}

int Session::Bells() const { return impl_->bells; }

}  // namespace e2e
