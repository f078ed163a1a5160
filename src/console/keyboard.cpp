// Key input and the toggle byte. Keys and mouse reports read from the backend are
// queued, at most 15 keys; a trapped function key that is on becomes a pending event instead. A
// report becomes a key only when a read takes it, by the clicks of that read.
// Waiting always blocks in the backend: nothing here spins.
#include "console/keyboard.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>

#include "console/events.h"
#include "console/screen.h"
#include "terminal/text.h"

namespace console {
namespace {

constexpr int kFrameMs = 16;
constexpr int kLongWaitMs = 1000;
// The most keys kept waiting, as the PC's keyboard buffer held; the rest of a
// backlog is dropped (mouse reports are not counted).
constexpr long kBufferedKeys = 15;

// A queued key, or a mouse report when key is "".
struct Input {
  KeyCode key;
  terminal::MouseReport mouse;
};

struct KeyboardState {
  terminal::Backend* backend = nullptr;  // the installed backend
  std::deque<Input> keys;                // keys and reports read from the backend, not yet taken
  int pending_scan = -1;                 // scan code WaitKey keeps for its next call, -1 none
  int toggles = 0;                       // the keyboard toggle byte
  terminal::MouseReport taken;           // the report last returned as kMouseKey
  unsigned poll_count = 0;               // computation polls, to read the terminal rarely
  std::chrono::steady_clock::time_point last_read{};  // when the backend was last drained
};

inline KeyboardState& kb() {
  static KeyboardState s;
  return s;
}

// The cursor-key scan code a keypad key sends while Num Lock is off.
int KeypadScan(int ch) {
  switch (ch) {
    case '7':
      return terminal::kScanHome;
    case '8':
      return terminal::kScanUp;
    case '9':
      return terminal::kScanPgUp;
    case '4':
      return terminal::kScanLeft;
    case '6':
      return terminal::kScanRight;
    case '1':
      return terminal::kScanEnd;
    case '2':
      return terminal::kScanDown;
    case '3':
      return terminal::kScanPgDn;
    default:
      return 0;
  }
}

// The key of a character beyond ASCII: its UTF-8 bytes.
KeyCode CharacterKey(int point) {
  KeyCode key;
  if (point < 0x800) {
    key += static_cast<char>(0xc0 | (point >> 6));
  } else {
    if (point < 0x10000) {
      key += static_cast<char>(0xe0 | (point >> 12));
    } else {
      key += static_cast<char>(0xf0 | (point >> 18));
      key += static_cast<char>(0x80 | ((point >> 12) & 0x3f));
    }
    key += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
  }
  key += static_cast<char>(0x80 | (point & 0x3f));
  return key;
}

// The key a raw key code gives by the toggles now; nothing for a trapped function
// key (a pending event now) or a keypad key that means nothing.
std::optional<KeyCode> KeyOfRaw(int raw) {
  KeyboardState& s = kb();
  if (raw >= terminal::kCharacter) return CharacterKey(raw - terminal::kCharacter);
  if (raw < terminal::kExtended) {
    char c = static_cast<char>(raw);
    if (s.toggles & kCapsLockBit) c = terminal::UpperChar(c);
    return KeyCode(1, c);
  }
  if (raw >= terminal::kKeypad) {
    int ch = raw - terminal::kKeypad;
    if (s.toggles & kNumLockBit) return KeyCode(1, static_cast<char>(ch));
    if (int scan = KeypadScan(ch)) return ExtendedKey(scan);
    return std::nullopt;
  }
  int scan = raw - terminal::kExtended;
  if (TrapPress(scan)) return std::nullopt;
  return ExtendedKey(scan);
}

// Queues a raw backend code: a mouse report as it is, a key as KeyOfRaw gives it
// unless the buffer is full.
void Accept(int raw) {
  KeyboardState& s = kb();
  if (raw >= terminal::kMouse && raw < terminal::kCharacter) {
    s.keys.push_back({{}, terminal::ReportOfCode(raw)});
    return;
  }
  std::optional<KeyCode> key = KeyOfRaw(raw);
  if (!key) return;
  auto is_key = [](const Input& input) { return !input.key.empty(); };
  if (std::count_if(s.keys.begin(), s.keys.end(), is_key) >= kBufferedKeys) return;
  s.keys.push_back({*key, {}});
}

// Takes every key the backend has ready without waiting.
void Drain() {
  KeyboardState& s = kb();
  for (int raw = s.backend->ReadKey(0, false); raw != terminal::kNoKey;
       raw = s.backend->ReadKey(0, false)) {
    Accept(raw);
  }
  s.last_read = std::chrono::steady_clock::now();
}

// The oldest queued key, taken off the queue, the reports before it turned into
// keys by clicks or dropped. "" when no key is queued, or when a click stood for a
// trapped function key, whose handler is pending now.
KeyCode PopKey(ClickMap clicks) {
  KeyboardState& s = kb();
  while (!s.keys.empty()) {
    Input input = std::move(s.keys.front());
    s.keys.pop_front();
    if (!input.key.empty()) return input.key;
    int raw = ClickedKey(clicks, input.mouse);
    if (raw == kPassReport) {
      s.taken = input.mouse;
      return kMouseKey;
    }
    if (raw != terminal::kNoKey) return KeyOfRaw(raw).value_or(KeyCode{});
  }
  return {};
}

}  // namespace

// Presents the screen, then blocks up to timeout_ms for input and queues it. While
// the second trap delivers ticks the program is not only waiting for the user, so the
// backend may not stretch the wait past the next tick; a wait for a key lasts until
// that tick instead, so a ticking clock wakes the program once a second, no more.
void WaitForInput(int timeout_ms, bool waiting_for_key) {
  KeyboardState& s = kb();
  Present();
  bool ticking = SecondTicking();
  int limit = ticking && waiting_for_key ? kLongWaitMs : timeout_ms;
  int raw = s.backend->ReadKey(UntilNextEvent(limit), waiting_for_key && !ticking);
  if (raw != terminal::kNoKey) Accept(raw);
  Drain();
}

bool KeyPending() {
  const std::deque<Input>& keys = kb().keys;
  return std::any_of(keys.begin(), keys.end(), [](const Input& input) {
    return !input.key.empty() || input.mouse.action == terminal::MouseAction::kPress;
  });
}

void WaitBriefly(int ms) {
  KeyboardState& s = kb();
  int raw = s.backend->ReadKey(UntilNextEvent(ms), true);
  if (raw != terminal::kNoKey) Accept(raw);
  Drain();
}

KeyCode ExtendedKey(int scan) { return KeyCode{'\0', static_cast<char>(scan)}; }

void InstallBackend(terminal::Backend* backend) { kb().backend = backend; }

terminal::Backend& CurrentBackend() { return *kb().backend; }

KeyCode PollKey(ClickMap clicks) {
  KeyboardState& s = kb();
  unsigned trap_runs = TrapRuns();
  ServeEvents();
  if (s.keys.empty()) {
    WaitForInput(kFrameMs, true);
    ServeEvents();
  }
  // A poll that served a function key returns nothing, like a poll that met the
  // trapped key: keys typed while the handler ran wait for the loop's next pass,
  // which first shows its own page again and re-arms its traps.
  if (TrapRuns() != trap_runs) return {};
  KeyCode key = PopKey(clicks);
  // A click that stood for a trapped key runs its handler here, as the key would.
  if (key.empty()) ServeEvents();
  return key;
}

KeyCode PollKeyNow(ClickMap clicks) {
  KeyboardState& s = kb();
  if ((++s.poll_count & 63) == 0 &&
      std::chrono::steady_clock::now() - s.last_read >= std::chrono::milliseconds(1)) {
    Drain();
    ServeEvents();
    PresentIfDue();
  }
  return PopKey(clicks);
}

std::string WaitKey(ClickMap clicks) {
  KeyboardState& s = kb();
  if (s.pending_scan >= 0) {
    std::string key(1, static_cast<char>(s.pending_scan));
    s.pending_scan = -1;
    return key;
  }
  KeyCode key;
  while (key.empty()) {
    ServeEvents();
    if (s.keys.empty()) {
      WaitForInput(kLongWaitMs, true);
    } else {
      key = PopKey(clicks);
    }
  }
  if (key.size() == 2 && key[0] == '\0') s.pending_scan = static_cast<unsigned char>(key[1]);
  return key.substr(0, 1);
}

terminal::MouseReport TakenReport() { return kb().taken; }

void SetKeyboardToggles(int value) { kb().toggles = value; }

int KeyboardToggles() { return kb().toggles; }

void ResetKeyboard() {
  terminal::Backend* backend = kb().backend;
  kb() = KeyboardState{};
  kb().backend = backend;
  ResetEvents();
}

}  // namespace console
