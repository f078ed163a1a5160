// The input parser's states: ground, after ESC, inside a CSI, after SS3, and the
// three raw bytes of the older mouse report.
#include "terminal/input_parser.h"

#include "terminal/key_codes.h"

namespace terminal {
namespace {

constexpr size_t kLongestParams = 32;  // no report of ours is longer; more is kept from it

bool IsParam(int byte) { return byte >= 0x30 && byte <= 0x3f; }
bool IsIntermediate(int byte) { return byte >= 0x20 && byte <= 0x2f; }
bool IsFinal(int byte) { return byte >= 0x40 && byte <= 0x7e; }

}  // namespace

void InputParser::Emit(InputEvent::Kind kind, int value) {
  InputEvent event;
  event.kind = kind;
  event.value = value;
  ready_.push_back(event);
}

void InputParser::Feed(int value, bool is_code) {
  if (is_code) {
    // curses decoded a key: whatever sequence was under way has ended, and an ESC
    // alone before it was the key.
    if (state_ == State::kEscape) Emit(InputEvent::Kind::kByte, kEsc);
    state_ = State::kGround;
    Emit(InputEvent::Kind::kCode, value);
    return;
  }
  switch (state_) {
    case State::kGround:
      Ground(value);
      return;
    case State::kEscape:
      if (value == '[' || value == 'O') {
        state_ = value == '[' ? State::kCsi : State::kSs3;
        params_.clear();
        broken_ = false;
        intermediate_ = false;
        return;
      }
      if (value >= 0x20 && value < kDelete) {
        state_ = State::kGround;  // Alt with a key, or a two-byte sequence: dropped
        return;
      }
      // ESC was the key itself; the byte after it is read on its own.
      state_ = State::kGround;
      Emit(InputEvent::Kind::kByte, kEsc);
      Ground(value);
      return;
    case State::kCsi:
      Csi(value);
      return;
    case State::kSs3:
      if (IsParam(value) || IsIntermediate(value)) return;
      state_ = State::kGround;
      if (!IsFinal(value)) Ground(value);
      return;
    case State::kX10:
      X10(value);
      return;
    case State::kUtf8:
      Utf8(value);
      return;
  }
}

// A byte outside any sequence.
void InputParser::Ground(int byte) {
  if (byte == kEsc) {
    state_ = State::kEscape;
    return;
  }
  if (byte >= 0 && byte < 128) {
    Emit(InputEvent::Kind::kByte, byte);
    return;
  }
  // A lead byte of two, three or four bytes; anything else is dropped.
  int length = byte >= 0xc2 && byte <= 0xdf   ? 2
               : byte >= 0xe0 && byte <= 0xef ? 3
               : byte >= 0xf0 && byte <= 0xf4 ? 4
                                              : 0;
  if (length == 0) return;
  constexpr int kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  code_point_ = byte & (0xff >> (length + 1));
  utf8_left_ = length - 1;
  utf8_least_ = kLeast[length];
  state_ = State::kUtf8;
}

// A continuation byte of a UTF-8 character; any other byte ends it unread and is
// read on its own. Overlong forms, surrogates and code points past U+10FFFF are
// dropped.
void InputParser::Utf8(int byte) {
  if ((byte & 0xc0) != 0x80) {
    state_ = State::kGround;
    Ground(byte);
    return;
  }
  code_point_ = (code_point_ << 6) | (byte & 0x3f);
  if (--utf8_left_ > 0) return;
  state_ = State::kGround;
  const bool surrogate = code_point_ >= 0xd800 && code_point_ <= 0xdfff;
  if (code_point_ >= utf8_least_ && code_point_ <= 0x10ffff && !surrogate) {
    Emit(InputEvent::Kind::kCharacter, code_point_);
  }
}

// A byte inside ESC [: parameters, then intermediates, then the final byte.
void InputParser::Csi(int byte) {
  if (IsParam(byte) || IsIntermediate(byte)) {
    if (IsParam(byte) && intermediate_) broken_ = true;
    intermediate_ = intermediate_ || IsIntermediate(byte);
    if (params_.size() < kLongestParams) {
      params_.push_back(static_cast<char>(byte));
    } else {
      broken_ = true;
    }
    return;
  }
  state_ = State::kGround;
  if (!IsFinal(byte)) {
    Ground(byte);
    return;
  }
  if (byte == 'M' && params_.empty()) {
    state_ = State::kX10;
    x10_read_ = 0;
    return;
  }
  if (broken_) return;
  if (std::optional<TerminalMouse> mouse = SgrReport(params_, static_cast<char>(byte))) {
    InputEvent event;
    event.kind = InputEvent::Kind::kMouse;
    event.mouse = *mouse;
    ready_.push_back(event);
  }
}

// One of the older report's three bytes, each a value plus 32.
void InputParser::X10(int byte) {
  if (byte < 32 || byte > 255) {
    state_ = State::kGround;
    Ground(byte);
    return;
  }
  x10_[x10_read_++] = byte;
  if (x10_read_ < 3) return;
  state_ = State::kGround;
  InputEvent event;
  event.kind = InputEvent::Kind::kMouse;
  event.mouse = X10Report(x10_[0], x10_[1], x10_[2]);
  ready_.push_back(event);
}

void InputParser::Expire() {
  if (state_ == State::kEscape) Emit(InputEvent::Kind::kByte, kEsc);
  state_ = State::kGround;
}

bool InputParser::Take(InputEvent& out) {
  if (ready_.empty()) return false;
  out = ready_.front();
  ready_.pop_front();
  return true;
}

}  // namespace terminal
