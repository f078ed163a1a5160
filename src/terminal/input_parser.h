// The terminal's input read as a terminal reads it, byte by byte: plain bytes and
// curses key codes pass as they are; escape and control sequences are consumed
// whole up to their final byte and dropped unless they are mouse reports; a byte
// that cannot continue a sequence ends it and is read as itself; bytes outside
// ASCII are read as UTF-8, a character at a time (its bytes may come in separate
// reads), and a malformed sequence is dropped.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "terminal/mouse_report.h"

namespace terminal {

// One thing the input said: a byte, a curses key code, a mouse report or a character
// beyond ASCII.
struct InputEvent {
  enum class Kind { kByte, kCode, kMouse, kCharacter };
  Kind kind = Kind::kByte;
  int value = 0;          // the byte (0..127), the curses key code or the code point
  TerminalMouse mouse{};  // the report, for kMouse
};

class InputParser {
 public:
  // Takes one byte from the terminal (0..255), or a curses key code when is_code.
  void Feed(int value, bool is_code);
  // Ends the sequence under way, as no byte came in time to go on with it: ESC
  // alone is the ESC key, any longer part is dropped.
  void Expire();
  // Whether an escape sequence has begun and not ended. A UTF-8 character cut short
  // is none: it waits for its next byte however long that takes.
  bool InSequence() const { return state_ != State::kGround && state_ != State::kUtf8; }
  // Moves the oldest complete event into out; false when there is none.
  bool Take(InputEvent& out);

 private:
  enum class State { kGround, kEscape, kCsi, kSs3, kX10, kUtf8 };
  void Ground(int byte);
  void Utf8(int byte);
  void Csi(int byte);
  void X10(int byte);
  void Emit(InputEvent::Kind kind, int value);

  State state_ = State::kGround;
  std::string params_;            // parameter and intermediate bytes of the CSI so far
  bool broken_ = false;           // the CSI can be no report (too long, bytes out of order)
  bool intermediate_ = false;     // the CSI has had an intermediate byte (0x20..0x2f)
  std::array<int, 3> x10_{};      // the older report's button, column and row bytes
  int x10_read_ = 0;              // how many of them have come, 0..2
  int code_point_ = 0;            // the UTF-8 character so far
  int utf8_left_ = 0;             // its continuation bytes still to come, 0..3
  int utf8_least_ = 0;            // the smallest code point its length may hold
  std::deque<InputEvent> ready_;  // complete events not yet taken
};

}  // namespace terminal
