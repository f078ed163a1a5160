// Trap handlers, the second trap's ticks, tones and sleeps. A trapped key marks its
// trap pending; the next poll point runs the handler. Handlers never nest: events
// that fall due while one runs wait until it returns.
#include "console/events.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "console/keyboard.h"
#include "console/screen.h"

namespace console {
namespace {

constexpr int kWaitSliceMs = 1000;  // the longest single wait of a pause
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

struct EventState {
  std::map<int, Trap> traps;             // by scan code, as the screens registered them
  Handler second_handler = nullptr;      // what a tick of the second trap runs
  SecondMode second = SecondMode::kOff;  // on, off or hold
  double second_due = 0;                 // backend time of the next tick, s
  bool second_held = false;              // a tick kept while on hold
  bool serving = false;                  // a handler runs: events wait until it returns
  unsigned trap_runs = 0;                // function-key handlers run so far
  double tone_end = 0;                   // backend time the last tone ended, s
};

inline EventState& ev() {
  static EventState s;
  return s;
}

double Now() { return CurrentBackend().Now(); }

// Moves the second trap's next tick on when it has fallen due; true when it had.
bool TakeTick() {
  EventState& s = ev();
  double now = Now();
  if (now < s.second_due) return false;
  s.second_due += 1.0;
  if (s.second_due <= now) s.second_due = now + 1.0;
  return true;
}

// Runs the second trap's handler when a tick has fallen due, by its mode.
void ServeSecond() {
  EventState& s = ev();
  if (!s.second_handler) return;
  bool ticked = TakeTick();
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
  for (;;) {
    ServeEvents();
    if (stop_on_key && KeyPending()) return;
    double left_ms = (deadline - Now()) * 1000.0;
    if (left_ms <= 0) return;
    WaitForInput(static_cast<int>(std::ceil(std::min<double>(left_ms, kWaitSliceMs))), false);
  }
}

}  // namespace

void ServeEvents() {
  EventState& s = ev();
  if (s.serving) {
    // Inside a handler nothing else runs, yet a tick due now is kept for the poll after
    // it, not left due: an overdue tick would cut every wait in the handler to nothing.
    if (s.second_handler && TakeTick() && s.second != SecondMode::kOff) s.second_held = true;
    return;
  }
  s.serving = true;
  struct Done {
    ~Done() { ev().serving = false; }
  } done;
  ServeSecond();
  // A handler may register a trap: the map keeps the walk's place through that.
  for (auto& entry : s.traps) {
    Trap& trap = entry.second;
    if (trap.pending && trap.on) {
      trap.pending = false;
      if (trap.handler) {
        ++s.trap_runs;
        trap.handler();
      }
    }
  }
}

void SetKeyTrap(int scan, Handler handler) { ev().traps[scan].handler = handler; }

void KeyTrapOn(int scan) { ev().traps[scan].on = true; }

void KeyTrapOff(int scan) {
  Trap& trap = ev().traps[scan];
  trap.on = false;
  trap.pending = false;
}

void SetSecondTrap(Handler handler) {
  EventState& s = ev();
  s.second_handler = handler;
  s.second = SecondMode::kOff;
  s.second_held = false;
  s.second_due = Now() + 1.0;
}

void SecondTrapOn() { ev().second = SecondMode::kOn; }

void SecondTrapHold() { ev().second = SecondMode::kHold; }

void SecondTrapOff() {
  ev().second = SecondMode::kOff;
  ev().second_held = false;
}

// A tone that follows straight on from the one before is timed from that one's end,
// not from the late wake-up that ended it, so a melody keeps its rhythm.
void Tone(int hz, int ticks) {
  EventState& s = ev();
  double seconds = ticks / kTicksPerSecond;
  Present();
  CurrentBackend().Tone(hz, seconds);
  double now = Now();
  bool follows_on = now >= s.tone_end && now - s.tone_end < kToneChainSeconds;
  s.tone_end = (follows_on ? s.tone_end : now) + seconds;
  WaitUntil(s.tone_end, false);
}

void Beep() { CurrentBackend().Beep(); }

void Sleep(int seconds) { WaitUntil(Now() + seconds, true); }

void Pause(int ms) {
  ServeEvents();
  if (KeyPending()) return;
  PresentIfDue();
  WaitBriefly(ms);
  ServeEvents();
}

float Clock() { return static_cast<float>(std::floor(Now() * kTicksPerSecond) / kTicksPerSecond); }

bool TrapPress(int scan) {
  auto trap = ev().traps.find(scan);
  if (trap == ev().traps.end() || !trap->second.on) return false;
  trap->second.pending = true;
  return true;
}

int UntilNextEvent(int limit) {
  EventState& s = ev();
  if (s.second == SecondMode::kOff || !s.second_handler) return limit;
  double ms = (s.second_due - Now()) * 1000.0;
  if (ms <= 0) return 0;
  return ms < limit ? static_cast<int>(std::ceil(ms)) : limit;
}

bool SecondTicking() { return ev().second == SecondMode::kOn && ev().second_handler; }

unsigned TrapRuns() { return ev().trap_runs; }

void ResetEvents() { ev() = EventState{}; }

}  // namespace console
