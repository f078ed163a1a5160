// The events that run between the steps of a screen: the function-key traps the
// screens register, the second trap, and the waits that serve them (tones, sleeps,
// animation pauses), with the clock they keep. Every call here that waits is a poll
// point.
#pragma once

namespace console {

// Function-key traps, one per function key a screen registers, named by its scan
// code (terminal/key_codes.h). A press of a key whose trap is on runs the trap's
// handler at the next poll point; pending presses run in the order of their scan codes.
using Handler = void (*)();
// Gives the key's trap its handler; a trap new here starts off.
void SetKeyTrap(int scan, Handler handler);
void KeyTrapOn(int scan);
// Switches the trap off and drops a press of it that is pending.
void KeyTrapOff(int scan);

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

// For the keyboard: a press of the function key with this scan code becomes a
// pending event when its trap is on (true), else it is an ordinary key (false).
bool TrapPress(int scan);
// For the keyboard: milliseconds until the second trap next wants to run, capped at
// limit; whether it delivers ticks now; how many trap handlers have run so far.
int UntilNextEvent(int limit);
bool SecondTicking();
unsigned TrapRuns();
// No key traps registered, the second trap off, no tone playing.
void ResetEvents();

}  // namespace console
