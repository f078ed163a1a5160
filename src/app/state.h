// What start-up learns and the quit path needs: the toggles found at start and
// whether the title asked for the introduction.
#pragma once

namespace app {

struct AppState {
  int saved_keyboard_flags = 0;  // toggle byte found at start
  int intro_requested = 0;       // 0/1: SPACE ended the title
};

// The one instance.
inline AppState& state() {
  static AppState s;
  return s;
}

// Every field at its start value (also used by tests between cases).
inline void ResetState() { state() = AppState{}; }

}  // namespace app
