// Keys, the keyboard toggle byte, the function-key traps, the second trap, time and
// tones. Every call here that reads or waits is a poll point: pending trap handlers
// and the second trap run there, between two steps of the calling screen.
#pragma once

#include <string>

#include "console/backend.h"

namespace console {

// A key as the screens see it: "" for no key, one character, or NUL and a scan code.
using KeyCode = std::string;

constexpr char kEsc = 27;
constexpr char kEnter = 13;
constexpr char kBackspace = 8;
constexpr char kSpace = 32;

constexpr int kScanF1 = 59;
constexpr int kScanF4 = 62;
constexpr int kScanF5 = 63;
constexpr int kScanF8 = 66;
constexpr int kScanHome = 71;
constexpr int kScanUp = 72;
constexpr int kScanPgUp = 73;
constexpr int kScanLeft = 75;
constexpr int kScanRight = 77;
constexpr int kScanEnd = 79;
constexpr int kScanDown = 80;
constexpr int kScanPgDn = 81;

// The two-character key code of an extended key.
KeyCode ExtendedKey(int scan);

// Toggle byte values the input loops force.
constexpr int kCapsAndNum = 96;
constexpr int kCapsOnly = 64;
constexpr int kCapsLockBit = 64;
constexpr int kNumLockBit = 32;

// Installs the backend every operation goes through; the caller keeps it alive.
void InstallBackend(Backend* backend);
Backend& CurrentBackend();

// A key loop's poll: the next key, or "" after waiting about a frame for one; ""
// also when a function-key handler ran in it, the keys typed meanwhile kept queued.
KeyCode PollKey();
// A computation's poll: the next key or "" at once; reads the terminal at most
// about once a millisecond.
KeyCode PollKeyNow();
// Waits for a key and returns its first character; the scan code of an extended
// key stays pending for the next WaitKey (PollKey does not see it).
std::string WaitKey();

void SetKeyboardToggles(int value);
int KeyboardToggles();

// Function-key traps for F1, F4, F5 and F8 (k is 1, 4, 5 or 8).
using Handler = void (*)();
void SetKeyTrap(int k, Handler handler);
void KeyTrapOn(int k);
// Switches the trap off and drops a press of it that is pending.
void KeyTrapOff(int k);

// The second trap: on delivers a tick once a second, hold keeps one tick for the
// next on, off drops it.
void SetSecondTrap(Handler handler);
void SecondTrapOn();
void SecondTrapHold();
void SecondTrapOff();

// Runs whatever event is due; every poll, wait, sleep and tone calls it.
void ServeEvents();

// Plays hz for ticks / 18.2 s and returns when it has played.
void Tone(int hz, int ticks);
void Beep();
// Waits seconds or until a key is pressed; the key stays pending.
void Sleep(int seconds);
// A short pause between the frames of an animation: waits ms milliseconds or until
// a key is pressed (the key stays pending), presenting at most about once a frame.
void Pause(int ms);
// Seconds since midnight, advancing in ticks of 1/18.2 s.
float Clock();

// Back to the start: no keys pending, traps off and without handlers, toggles 0.
void ResetKeyboard();

}  // namespace console
