// The scripted backend for tests: a queue of keys, each after an optional delay of
// virtual time; a virtual clock that advances only while the program waits; a record
// of tones, beeps and presented frames. When the script has run out and the program
// waits for a key, it throws ScriptEnd.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "terminal/backend.h"

namespace testing_support {

struct ScriptEnd {};

struct ToneRecord {
  int hz;
  int ticks;
  bool operator==(const ToneRecord&) const = default;
};

class ScriptedBackend : public terminal::Backend {
 public:
  // Queues a raw key (a character, kExtended + scan, kKeypad + digit, a mouse
  // report's code) that arrives delay virtual seconds after the key before it was
  // read, or after now when that is later.
  void Key(int raw, double delay = 0);
  // Queues each character of text.
  void Type(std::string_view text);
  // Queues an extended key by its scan code.
  void Extended(int scan, double delay = 0);
  // Queues a mouse report at a cell of the page.
  void Mouse(terminal::MouseAction action, int row, int col, double delay = 0);

  void Present(const terminal::Page& page, const terminal::CursorState& cursor) override;
  int ReadKey(int timeout_ms, bool waiting_for_key) override;
  double Now() override { return now_; }
  void Tone(int hz, double seconds) override;
  void Beep() override { ++beeps; }

  bool script_done() const { return queue_.empty(); }
  void set_now(double seconds) {
    now_ = seconds;
    last_key_time_ = seconds;
  }
  // Virtual seconds a read that does not wait costs (0 unless a test sets it).
  void set_poll_cost(double seconds) { poll_cost_ = seconds; }

  std::vector<ToneRecord> tones;
  int beeps = 0;
  int presents = 0;
  // ReadKey calls so far: a wait that blocks costs one or two, a spin thousands.
  int reads = 0;
  terminal::Page last_frame{};
  terminal::CursorState last_cursor{};

 private:
  struct Pending {
    int raw;
    double delay;
    double queued_at;
  };
  std::deque<Pending> queue_;
  double now_ = 36000.0;
  double last_key_time_ = 36000.0;
  double poll_cost_ = 0;
};

}  // namespace testing_support
