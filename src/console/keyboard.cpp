// Key input and the toggle byte. Keys read from the backend are queued; a trapped
// function key that is on becomes a pending event instead. Waiting always blocks in
// the backend: nothing here spins.
#include "console/keyboard.h"

#include <chrono>
#include <deque>

#include "console/events.h"
#include "console/screen.h"
#include "console/text.h"

namespace console {
namespace {

constexpr int kFrameMs = 16;
constexpr int kLongWaitMs = 1000;
struct KeyboardState {
  Backend* backend = nullptr;  // the installed backend
  std::deque<KeyCode> keys;    // keys read from the backend, not yet taken
  int pending_scan = -1;       // scan code WaitKey keeps for its next call, -1 none
  int toggles = 0;             // the keyboard toggle byte
  unsigned poll_count = 0;     // computation polls, to read the terminal rarely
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
      return kScanHome;
    case '8':
      return kScanUp;
    case '9':
      return kScanPgUp;
    case '4':
      return kScanLeft;
    case '6':
      return kScanRight;
    case '1':
      return kScanEnd;
    case '2':
      return kScanDown;
    case '3':
      return kScanPgDn;
    default:
      return 0;
  }
}

// Turns a raw backend key into a queued key or a pending trap, by the toggles now.
void Accept(int raw) {
  KeyboardState& s = kb();
  if (raw < kExtended) {
    char c = static_cast<char>(raw);
    if (s.toggles & kCapsLockBit) c = UpperChar(c);
    s.keys.emplace_back(1, c);
  } else if (raw >= kKeypad) {
    int ch = raw - kKeypad;
    if (s.toggles & kNumLockBit) {
      s.keys.emplace_back(1, static_cast<char>(ch));
    } else if (int scan = KeypadScan(ch)) {
      s.keys.push_back(ExtendedKey(scan));
    }
  } else {
    int scan = raw - kExtended;
    if (!TrapPress(scan)) s.keys.push_back(ExtendedKey(scan));
  }
}

// Takes every key the backend has ready without waiting.
void Drain() {
  KeyboardState& s = kb();
  for (int raw = s.backend->ReadKey(0, false); raw != kNoKey; raw = s.backend->ReadKey(0, false)) {
    Accept(raw);
  }
  s.last_read = std::chrono::steady_clock::now();
}

// The oldest queued key, taken off the queue.
KeyCode PopKey() {
  KeyCode key = std::move(kb().keys.front());
  kb().keys.pop_front();
  return key;
}

}  // namespace

// Presents the screen, then blocks up to timeout_ms for input and queues it. While
// the second trap delivers ticks the program is not only waiting for the user, so the
// backend may not stretch the wait past the next tick.
void WaitForInput(int timeout_ms, bool waiting_for_key) {
  KeyboardState& s = kb();
  Present();
  int raw = s.backend->ReadKey(UntilNextEvent(timeout_ms), waiting_for_key && !SecondTicking());
  if (raw != kNoKey) Accept(raw);
  Drain();
}

bool KeyPending() { return !kb().keys.empty(); }

void WaitBriefly(int ms) {
  KeyboardState& s = kb();
  int raw = s.backend->ReadKey(UntilNextEvent(ms), true);
  if (raw != kNoKey) Accept(raw);
  Drain();
}

KeyCode ExtendedKey(int scan) { return KeyCode{'\0', static_cast<char>(scan)}; }

void InstallBackend(Backend* backend) { kb().backend = backend; }

Backend& CurrentBackend() { return *kb().backend; }

KeyCode PollKey() {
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
  return s.keys.empty() ? KeyCode{} : PopKey();
}

KeyCode PollKeyNow() {
  KeyboardState& s = kb();
  if ((++s.poll_count & 63) == 0 &&
      std::chrono::steady_clock::now() - s.last_read >= std::chrono::milliseconds(1)) {
    Drain();
    ServeEvents();
    PresentIfDue();
  }
  return s.keys.empty() ? KeyCode{} : PopKey();
}

std::string WaitKey() {
  KeyboardState& s = kb();
  if (s.pending_scan >= 0) {
    std::string key(1, static_cast<char>(s.pending_scan));
    s.pending_scan = -1;
    return key;
  }
  for (;;) {
    ServeEvents();
    if (!s.keys.empty()) break;
    WaitForInput(kLongWaitMs, true);
  }
  KeyCode key = PopKey();
  if (key.size() == 2) s.pending_scan = static_cast<unsigned char>(key[1]);
  return key.substr(0, 1);
}

void SetKeyboardToggles(int value) { kb().toggles = value; }

int KeyboardToggles() { return kb().toggles; }

void ResetKeyboard() {
  Backend* backend = kb().backend;
  kb() = KeyboardState{};
  kb().backend = backend;
  ResetEvents();
}

}  // namespace console
