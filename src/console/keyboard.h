// Keys and the keyboard toggle byte. Every call here that reads or waits is a poll
// point: pending trap handlers and the second trap (console/events) run there,
// between two steps of the calling screen.
#pragma once

#include <string>

#include "console/click_zones.h"
#include "terminal/backend.h"
#include "terminal/key_codes.h"

namespace console {

// A key as the screens see it: "" for no key, one character, NUL and a scan code, or
// the UTF-8 bytes of a character beyond ASCII (a first byte of 0xc2 or more).
using KeyCode = std::string;

// The two-character key code of an extended key.
KeyCode ExtendedKey(int scan);

// Whether a key is a character beyond ASCII, in UTF-8.
inline bool IsCharacterKey(const KeyCode& key) {
  return !key.empty() && (static_cast<unsigned char>(key[0]) & 0xc0) == 0xc0;
}

// Toggle byte values the input loops force.
constexpr int kCapsAndNum = 96;
constexpr int kCapsOnly = 64;
constexpr int kCapsLockBit = 64;
constexpr int kNumLockBit = 32;

// Installs the backend every operation goes through; the caller keeps it alive.
void InstallBackend(terminal::Backend* backend);
terminal::Backend& CurrentBackend();

// What a poll returns for a report of a kPassReport zone; TakenReport() holds it.
inline const KeyCode kMouseKey = {'\0', '\xff'};

// Each read turns the mouse reports it meets into keys through its clicks (see
// ClickedKey), as they come in the queue among the keys; a report that stands for
// no key is dropped.
//
// A key loop's poll: the next key, or "" after waiting about a frame for one; ""
// also when a function-key handler ran in it, the keys typed meanwhile kept queued.
KeyCode PollKey(ClickMap clicks = {});
// A computation's poll: the next key or "" at once; reads the terminal at most
// about once a millisecond.
KeyCode PollKeyNow(ClickMap clicks = {});
// Waits for a key and returns its first character; the scan code of an extended
// key stays pending for the next WaitKey (PollKey does not see it). Its clicks
// stand for keys only (no kPassReport zone).
std::string WaitKey(ClickMap clicks = {});
// The report the last poll returned as kMouseKey.
terminal::MouseReport TakenReport();

void SetKeyboardToggles(int value);
int KeyboardToggles();

// For the events: presents the screen, then blocks up to timeout_ms (less when an
// event falls due first) for input and queues it; waiting_for_key lets the backend
// wait longer than that while nothing else is due.
void WaitForInput(int timeout_ms, bool waiting_for_key);
// For the events: blocks up to ms (less when an event falls due) for input, without
// presenting, and queues it.
void WaitBriefly(int ms);
// Whether a key, or a press of the mouse, is queued.
bool KeyPending();

// Back to the start: no keys pending, no key traps registered, toggles 0.
void ResetKeyboard();

}  // namespace console
