// The terminal backend: our pages shown on the real terminal through ncursesw,
// keys and mouse reports decoded into the console's raw codes, the terminal
// restored on every exit.
#pragma once

#include "terminal/backend.h"
#include "terminal/tone_output.h"

namespace terminal {

class TerminalBackend : public Backend {
 public:
  // tones: where tones are heard (the caller keeps it alive), nullptr for none (they
  // keep their length) and the terminal's bell for the beep; mouse: mouse reports
  // where the terminal can send them.
  TerminalBackend(ToneOutput* tones, bool mouse);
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

}  // namespace terminal
