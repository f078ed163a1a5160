// The puzzle's clock: the play time, kept from the backend's clock (never counted in
// ticks, so that waits and pauses cost it nothing), shown as m:ss on row 1 once a
// second by the second trap when the clock is shown.
#pragma once

#include "console/events.h"

namespace play {

// Starts the clock at seconds of play already done (a resumed puzzle's), with the
// second trap drawing it when it is shown.
void StartClock(int seconds);
// Stops and restarts it: help, print, save and the answers are not play.
void StopClock();
void RestartClock();
// The play time so far, s.
int ClockSeconds();
// Row 1's time, when the clock is shown.
void DrawClock();

// A handler run with the clock stopped.
template <console::Handler handler>
void WithClockStopped() {
  StopClock();
  handler();
  RestartClock();
}

}  // namespace play
