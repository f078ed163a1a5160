// Where the terminal backend's tones are heard: a sound device behind this interface,
// or none, and the backend stays silent.
#pragma once

namespace terminal {

class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  // Queues a tone of hz for seconds; false when nothing can be heard.
  virtual bool Tone(int hz, double seconds) = 0;
  // Queues the beep; false when the terminal's bell must ring instead.
  virtual bool Beep() = 0;
  // Plays out what is queued and stops; safe to call more than once.
  virtual void Stop() = 0;
};

}  // namespace terminal
