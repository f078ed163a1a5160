// What the options menu alone keeps between its passes.
#pragma once

namespace options {

struct OptionsState {
  int panel_refresh = 0;  // 0/1: the options panel needs redrawing
};

// The one instance.
inline OptionsState& state() {
  static OptionsState s;
  return s;
}

// Every field at its start value (also used by tests between cases).
inline void ResetState() { state() = OptionsState{}; }

}  // namespace options
