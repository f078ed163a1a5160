// The build screen's own record: the clock of a generation run.
#pragma once

namespace generate {

struct BuildState {
  int clock_seconds = 0;  // 0..59
  int clock_minutes = 0;  // unbounded
};

// The one instance.
inline BuildState& state() {
  static BuildState s;
  return s;
}

// Every field at its start value (also used by tests between cases).
inline void ResetState() { state() = BuildState{}; }

}  // namespace generate
