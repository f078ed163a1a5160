// The terminal backend: our pages shown on the real terminal through ncursesw,
// keys and mouse reports decoded into the console's raw codes, the terminal
// restored on every exit.
#pragma once

#include "console/backend.h"

namespace console {

class TerminalBackend : public Backend {
 public:
  // quiet: no tones (they keep their length) and the terminal's bell for the beep;
  // mouse: mouse reports where the terminal can send them.
  TerminalBackend(bool quiet, bool mouse);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // Gives the terminal back as it was; safe to call more than once.
  void Restore();

  void Present(const Page& page, const CursorState& cursor) override;
  int ReadKey(int timeout_ms, bool waiting_for_key) override;
  double Now() override;
  void Tone(int hz, double seconds) override;
  void Beep() override;
};

}  // namespace console
