// Key input, toggles, traps, the second trap, tones and time. Keys read from the
// backend are queued; a trapped function key that is on becomes a pending event
// instead. Waiting always blocks in the backend: nothing here spins.
#include "console/keyboard.h"

#include <array>
#include <chrono>
#include <cmath>
#include <deque>

#include "console/screen.h"

namespace console {
namespace {

constexpr int kFrameMs = 16;
constexpr int kLongWaitMs = 1000;
constexpr double kTicksPerSecond = 18.2;
// A tone asked for within this many seconds of the last one's end follows on from it
// (about the silence a sound device is given ahead of a melody, which covers that
// much lateness without a gap).
constexpr double kToneChainSeconds = 0.010;

enum class SecondMode { kOff, kOn, kHold };

struct Trap {
  Handler handler = nullptr;  // what a press runs, nullptr none
  bool on = false;            // a press runs the handler rather than reaching a read
  bool pending = false;       // pressed, the handler not run yet
};

struct KeyboardState {
  Backend* backend = nullptr;            // the installed backend
  std::deque<KeyCode> keys;              // keys read from the backend, not yet taken
  int pending_scan = -1;                 // scan code WaitKey keeps for its next call, -1 none
  int toggles = 0;                       // the keyboard toggle byte
  std::array<Trap, 9> traps{};           // by function key number (1, 4, 5, 8)
  Handler second_handler = nullptr;      // what a tick of the second trap runs
  SecondMode second = SecondMode::kOff;  // on, off or hold
  double second_due = 0;                 // backend time of the next tick, s
  bool second_held = false;              // a tick kept while on hold
  bool serving = false;                  // a handler runs: events wait until it returns
  unsigned trap_runs = 0;                // function-key handlers run so far
  unsigned poll_count = 0;               // computation polls, to read the terminal rarely
  double tone_end = 0;                   // backend time the last tone ended, s
  std::chrono::steady_clock::time_point last_read{};  // when the backend was last drained
};

inline KeyboardState& kb() {
  static KeyboardState s;
  return s;
}

// The trap slot of a function key's scan code, 0 when it has none.
int TrapSlot(int scan) {
  switch (scan) {
    case kScanF1:
      return 1;
    case kScanF4:
      return 4;
    case kScanF5:
      return 5;
    case kScanF8:
      return 8;
    default:
      return 0;
  }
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
    if ((s.toggles & kCapsLockBit) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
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
    int slot = TrapSlot(scan);
    if (slot && s.traps[slot].on) {
      s.traps[slot].pending = true;
    } else {
      s.keys.push_back(ExtendedKey(scan));
    }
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

// Milliseconds until the second trap next wants to run, capped at limit.
int UntilNextEvent(int limit) {
  KeyboardState& s = kb();
  if (s.second == SecondMode::kOff || !s.second_handler) return limit;
  double ms = (s.second_due - s.backend->Now()) * 1000.0;
  if (ms <= 0) return 0;
  return ms < limit ? static_cast<int>(std::ceil(ms)) : limit;
}

// Presents the screen, then blocks up to timeout_ms for input and queues it. While
// the second trap delivers ticks the program is not only waiting for the user, so the
// backend may not stretch the wait past the next tick.
void WaitForInput(int timeout_ms, bool waiting_for_key) {
  KeyboardState& s = kb();
  Present();
  bool ticking = s.second == SecondMode::kOn && s.second_handler;
  int raw = s.backend->ReadKey(UntilNextEvent(timeout_ms), waiting_for_key && !ticking);
  if (raw != kNoKey) Accept(raw);
  Drain();
}

KeyCode PopKey() {
  KeyCode key = std::move(kb().keys.front());
  kb().keys.pop_front();
  return key;
}

// Runs the second trap's handler when a tick has fallen due, by its mode.
void ServeSecond() {
  KeyboardState& s = kb();
  if (!s.second_handler) return;
  double now = s.backend->Now();
  bool ticked = false;
  if (now >= s.second_due) {
    ticked = true;
    s.second_due += 1.0;
    if (s.second_due <= now) s.second_due = now + 1.0;
  }
  switch (s.second) {
    case SecondMode::kOn:
      if (ticked || s.second_held) {
        s.second_held = false;
        s.second_handler();
      }
      break;
    case SecondMode::kHold:
      if (ticked) s.second_held = true;
      break;
    case SecondMode::kOff:
      break;
  }
}

// Waits until the backend clock reaches deadline, taking keys and serving events.
void WaitUntil(double deadline, bool stop_on_key) {
  KeyboardState& s = kb();
  for (;;) {
    ServeEvents();
    if (stop_on_key && !s.keys.empty()) return;
    double left_ms = (deadline - s.backend->Now()) * 1000.0;
    if (left_ms <= 0) return;
    WaitForInput(static_cast<int>(std::ceil(std::min<double>(left_ms, kLongWaitMs))), false);
  }
}

}  // namespace

KeyCode ExtendedKey(int scan) { return KeyCode{'\0', static_cast<char>(scan)}; }

void InstallBackend(Backend* backend) { kb().backend = backend; }

Backend& CurrentBackend() { return *kb().backend; }

void ServeEvents() {
  KeyboardState& s = kb();
  if (s.serving) return;
  s.serving = true;
  struct Done {
    ~Done() { kb().serving = false; }
  } done;
  ServeSecond();
  for (int slot : {1, 4, 5, 8}) {
    Trap& trap = s.traps[slot];
    if (trap.pending && trap.on) {
      trap.pending = false;
      if (trap.handler) {
        ++s.trap_runs;
        trap.handler();
      }
    }
  }
}

KeyCode PollKey() {
  KeyboardState& s = kb();
  unsigned trap_runs = s.trap_runs;
  ServeEvents();
  if (s.keys.empty()) {
    WaitForInput(kFrameMs, true);
    ServeEvents();
  }
  // A poll that served a function key returns nothing, like a poll that met the
  // trapped key: keys typed while the handler ran wait for the loop's next pass,
  // which first shows its own page again and re-arms its traps.
  if (s.trap_runs != trap_runs) return {};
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

void SetKeyTrap(int k, Handler handler) { kb().traps[k].handler = handler; }

void KeyTrapOn(int k) { kb().traps[k].on = true; }

void KeyTrapOff(int k) {
  kb().traps[k].on = false;
  kb().traps[k].pending = false;
}

void SetSecondTrap(Handler handler) {
  KeyboardState& s = kb();
  s.second_handler = handler;
  s.second = SecondMode::kOff;
  s.second_held = false;
  s.second_due = s.backend->Now() + 1.0;
}

void SecondTrapOn() { kb().second = SecondMode::kOn; }

void SecondTrapHold() { kb().second = SecondMode::kHold; }

void SecondTrapOff() {
  kb().second = SecondMode::kOff;
  kb().second_held = false;
}

// A tone that follows straight on from the one before is timed from that one's end,
// not from the late wake-up that ended it, so a melody keeps its rhythm.
void Tone(int hz, int ticks) {
  KeyboardState& s = kb();
  double seconds = ticks / kTicksPerSecond;
  Present();
  s.backend->Tone(hz, seconds);
  double now = s.backend->Now();
  bool follows_on = now >= s.tone_end && now - s.tone_end < kToneChainSeconds;
  s.tone_end = (follows_on ? s.tone_end : now) + seconds;
  WaitUntil(s.tone_end, false);
}

void Beep() { kb().backend->Beep(); }

void Sleep(int seconds) { WaitUntil(kb().backend->Now() + seconds, true); }

void Pause(int ms) {
  KeyboardState& s = kb();
  ServeEvents();
  if (!s.keys.empty()) return;
  PresentIfDue();
  int raw = s.backend->ReadKey(UntilNextEvent(ms), true);
  if (raw != kNoKey) Accept(raw);
  Drain();
  ServeEvents();
}

float Clock() {
  double now = kb().backend->Now();
  return static_cast<float>(std::floor(now * kTicksPerSecond) / kTicksPerSecond);
}

void ResetKeyboard() {
  Backend* backend = kb().backend;
  kb() = KeyboardState{};
  kb().backend = backend;
}

}  // namespace console
