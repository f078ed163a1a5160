// The harness's terminal: what goes to and comes from the program's pseudo-terminal,
// libvterm fed with it, and the helpers the session's questions use.
#include "e2e/session_terminal.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "terminal/palette.h"

extern char** environ;

namespace e2e {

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

// Writes what is waiting to go to the program.
void Session::Impl::Flush() {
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
void Session::Impl::Feed(std::string_view bytes) {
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
bool Session::Impl::Pump(int timeout_ms, long& bytes_received) {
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
// nothing more is on its way (the program waits, or its output has been quiet for a
// moment), at most 150 ms while it never pauses. Always true.
bool Session::Impl::FinishFrame(long& bytes_received) {
  auto limit = Clock::now() + std::chrono::milliseconds(150);
  while (Clock::now() < limit) {
    if (Pump(1, bytes_received)) continue;
    if (ProgramWaits() || !Pump(20, bytes_received)) break;
  }
  return true;
}

// The first field of /proc/PID/syscall: the number of the call the process blocks in,
// -1 when it blocks outside one, "running" while it runs. A process with children (a
// shell that runs the program) may wait while they write: never taken as waiting.
bool Session::Impl::ProgramWaits() const {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::ifstream children(proc + "/task/" + std::to_string(pid) + "/children");
  if (children.peek() != std::ifstream::traits_type::eof()) return false;
  std::ifstream in(proc + "/syscall");
  long call = -1;
  if (!(in >> call)) return false;
  return call >= 0 && call != SYS_write && call != SYS_writev;
}

// What libvterm sends for an event of its keyboard or mouse, taken out of to_send.
std::string Session::Impl::Encoded(const std::function<void()>& event) {
  std::string pending = std::move(to_send);
  to_send.clear();
  event();
  std::string encoded = std::move(to_send);
  to_send = std::move(pending);
  return encoded;
}

void Session::Impl::PumpUntil(Clock::time_point deadline, long& bytes_received) {
  while (!eof && Clock::now() < deadline) Pump(MillisLeft(deadline), bytes_received);
}

VTermScreenCell Session::Impl::Cell(int row, int col) const {
  VTermScreenCell cell{};
  if (row < 1 || row > rows || col < 1 || col > cols) return cell;
  vterm_screen_get_cell(screen, VTermPos{row - 1, col - 1}, &cell);
  return cell;
}

std::string Session::Impl::CellText(int row, int col) const {
  VTermScreenCell cell = Cell(row, col);
  if (cell.chars[0] == 0 || cell.chars[0] == static_cast<uint32_t>(-1)) return " ";
  std::string text;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i]; ++i) {
    AppendUtf8(text, cell.chars[i]);
  }
  return text;
}

}  // namespace e2e
