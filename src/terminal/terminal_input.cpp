// The terminal backend's input: curses read byte by byte into the input parser,
// its events turned into the console's raw codes (mouse reports through the page's
// origin), a sequence whose next byte is later than the ESC delay ended, and a terminal
// that has gone away told from its poll.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "terminal/key_codes.h"
#include "terminal/keys.h"
#include "terminal/mouse_report.h"
#include "terminal/signals.h"
#include "terminal/terminal.h"
#include "terminal/terminal_state.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

namespace terminal {
namespace {

// A key loop is idle once its screen has not changed for kIdleAfter; its waits
// then last up to kIdleWait.
constexpr auto kIdleAfter = std::chrono::seconds(1);
constexpr auto kIdleWait = std::chrono::milliseconds(250);
// The longest a sequence may wait for its next byte, as curses waits after an ESC
// for the rest of a key; then it has ended.
constexpr auto kSequenceDelay = std::chrono::milliseconds(25);
// Polls that say input is ready, with no byte to read, before the terminal is taken
// to have gone (a terminal that hangs up says so in the poll as well).
constexpr int kEmptyReads = 4;

using Clock = std::chrono::steady_clock;

// A mouse report of the terminal's cell (x, y), both from 1, as the page's cell,
// through the same origin the page is drawn at.
MouseReport PageReport(MouseAction action, int x, int y) {
  TerminalState& t = term();
  int row = y - t.origin_row;
  int col = x - t.origin_col;
  bool on_page = row >= 1 && row <= kRows && col >= 1 && col <= kCols;
  return on_page ? MouseReport{action, row, col} : MouseReport{action, 0, 0};
}

// The raw code of an input event; kNoKey for keys and buttons the program has no use for.
int RawCode(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::kByte:
      return MapKey(false, event.value);
    case InputEvent::Kind::kCode:
      return MapKey(true, event.value);
    case InputEvent::Kind::kCharacter:
      return kCharacter + event.value;
    case InputEvent::Kind::kMouse:
      break;
  }
  std::optional<MouseAction> action = ActionOf(event.mouse);
  return action ? MouseCode(PageReport(*action, event.mouse.x, event.mouse.y)) : kNoKey;
}

// Reads what curses has into the parser; false when it had nothing.
bool ReadPending() {
  TerminalState& t = term();
  bool any = false;
  for (int ch = getch(); ch != ERR; ch = getch()) {
    any = true;
    if (ch == KEY_RESIZE) {
      Redraw();
      continue;
    }
    t.input.Feed(ch, ch >= KEY_MIN);
    t.last_byte = Clock::now();
  }
  return any;
}

}  // namespace

int TerminalBackend::ReadKey(int timeout_ms, bool waiting_for_key) {
  TerminalState& t = term();
  auto now = Clock::now();
  auto deadline = now + std::chrono::milliseconds(timeout_ms);
  // A key loop whose screen has stood still for a while is idle: its passes need
  // not come every frame, so the wait stretches and the program sleeps.
  if (waiting_for_key && now - t.last_change >= kIdleAfter) {
    deadline = std::max(deadline, now + kIdleWait);
  }
  int empty_reads = 0;  // polls in a row that said ready with nothing to read
  for (;;) {
    ServeSignals();
    if (!t.active) return kNoKey;
    if (t.input_pending) {
      if (ReadPending()) empty_reads = 0;
      t.input_pending = false;
    }
    if (t.input.InSequence() && Clock::now() - t.last_byte >= kSequenceDelay) {
      t.input.Expire();
    }
    if (InputEvent event; t.input.Take(event)) {
      t.last_change = Clock::now();
      int raw = RawCode(event);
      // Keys and clicks while the screen cannot be seen would act blindly.
      if (raw != kNoKey) return t.too_small ? kNoKey : raw;
      continue;
    }
    // Only the poll waits; an idle pass costs this one call. A sequence under way
    // waits no longer than its delay.
    auto until = deadline;
    if (t.input.InSequence()) until = std::min(until, t.last_byte + kSequenceDelay);
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {WakeFd(), POLLIN, 0}};
    int ready = poll(fds, WakeFd() >= 0 ? 2 : 1, std::max(0, static_cast<int>(left.count())));
    if (ready <= 0) {
      if (t.input.InSequence() && Clock::now() < deadline) continue;
      return kNoKey;
    }
    if (fds[1].revents) DrainWake();
    if (fds[0].revents) {
      // A terminal that has gone away ends the program as a hang-up does: the poll
      // says so, or input stays ready with no byte to read.
      bool gone = fds[0].revents & (POLLHUP | POLLERR | POLLNVAL);
      if (gone || ++empty_reads >= kEmptyReads) NoteHangUp();
      t.input_pending = true;
    }
  }
}

}  // namespace terminal
