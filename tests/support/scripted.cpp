// The scripted backend's key queue and virtual clock.
#include "support/scripted.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

void ScriptedBackend::Key(int raw, double delay) { queue_.push_back({raw, delay, now_}); }

void ScriptedBackend::Type(std::string_view text) {
  for (char c : text) Key(static_cast<unsigned char>(c));
}

void ScriptedBackend::Extended(int scan, double delay) { Key(terminal::kExtended + scan, delay); }

void ScriptedBackend::Mouse(terminal::MouseAction action, int row, int col, double delay) {
  Key(terminal::MouseCode({action, row, col}), delay);
}

void ScriptedBackend::Present(const terminal::Page& page, const terminal::CursorState& cursor) {
  ++presents;
  last_frame = page;
  last_cursor = cursor;
}

int ScriptedBackend::ReadKey(int timeout_ms, bool waiting_for_key) {
  ++reads;
  double advance = timeout_ms > 0 ? timeout_ms / 1000.0 : poll_cost_;
  if (queue_.empty()) {
    if (waiting_for_key) throw ScriptEnd{};
    now_ += advance;
    return terminal::kNoKey;
  }
  double due = std::max(last_key_time_, queue_.front().queued_at) + queue_.front().delay;
  if (due > now_ + advance) {
    now_ += advance;
    return terminal::kNoKey;
  }
  now_ = std::max(now_, due);
  last_key_time_ = now_;
  int raw = queue_.front().raw;
  queue_.pop_front();
  return raw;
}

void ScriptedBackend::Tone(int hz, double seconds) {
  tones.push_back({hz, static_cast<int>(std::lround(seconds * 18.2))});
}

}  // namespace testing_support
