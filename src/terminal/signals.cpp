// Signal handlers only note the signal and wake the key wait through a pipe; the
// backend serves them at its next call: INT, TERM, HUP, QUIT and every other signal
// that would end the program give the terminal back and end it by the same signal, TSTP suspends
// and redraws on resume, WINCH redraws. Crash signals restore the terminal from precomputed bytes
// with async-signal-safe calls alone.
#include "terminal/signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <utility>

#include "terminal/terminfo.h"

namespace terminal {
namespace {

volatile std::sig_atomic_t g_end_signal = 0;
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_restored = 1;
int g_wake[2] = {-1, -1};
termios g_saved_termios{};
bool g_have_termios = false;
// What gives the terminal back when there is no time for curses: attributes off,
// cursor shown and reset, keypad off, main screen, mouse reports off.
char g_restore_bytes[256];
size_t g_restore_len = 0;
void (*g_end_curses)() = nullptr;
// What runs before an ending signal ends the program, nullptr nothing.
void (*g_before_end)() = nullptr;

void Wake() {
  if (g_wake[1] >= 0) {
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(g_wake[1], &byte, 1);
  }
}

extern "C" void OnEndSignal(int sig) {
  if (!g_end_signal) g_end_signal = sig;
  Wake();
}

extern "C" void OnStop(int) {
  g_stop = 1;
  Wake();
}

extern "C" void OnResize(int) {
  g_resized = 1;
  Wake();
}

// Only async-signal-safe calls: used where curses cannot run any more.
void EmergencyRestore() {
  if (g_restored) return;
  g_restored = 1;
  [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, g_restore_bytes, g_restore_len);
  if (g_have_termios) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
}

extern "C" void OnCrash(int sig) {
  EmergencyRestore();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

extern "C" void OnTerminate() {
  if (g_end_curses) g_end_curses();
  std::abort();
}

// The signals besides INT, TERM and HUP whose default action ends the process and
// that come from outside (the crash signals are caught apart).
constexpr int kOtherEndSignals[] = {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                                    SIGXCPU, SIGXFSZ, SIGPOLL, SIGPWR,  SIGSTKFLT};

void Catch(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(sig, &action, nullptr);
}

}  // namespace

void CatchSignals() {
  if (pipe(g_wake) == 0) {
    for (int fd : g_wake) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) Catch(sig, OnEndSignal);
  // Every other signal that would end the program, unless it came to us ignored.
  for (int sig : kOtherEndSignals) {
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) Catch(sig, OnEndSignal);
  }
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Catch(sig, OnEndSignal);
  Catch(SIGTSTP, OnStop);
  Catch(SIGWINCH, OnResize);
}

void SaveTerminalModes() { g_have_termios = tcgetattr(STDIN_FILENO, &g_saved_termios) == 0; }

void AddRestoreBytes(const char* capability) {
  if (const char* text = Capability(capability)) AddRestoreSequence(text);
}

void AddRestoreSequence(const char* bytes) {
  size_t len = std::strlen(bytes);
  if (g_restore_len + len >= sizeof g_restore_bytes) return;
  std::memcpy(g_restore_bytes + g_restore_len, bytes, len);
  g_restore_len += len;
}

void CatchCrashes(void (*end_curses)()) {
  g_end_curses = end_curses;
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS}) Catch(sig, OnCrash);
  std::set_terminate(OnTerminate);
}

void SetRestored(bool restored) { g_restored = restored ? 1 : 0; }

NotedSignals TakeNotedSignals() {
  NotedSignals noted;
  noted.end = g_end_signal;
  noted.stop = g_stop != 0;
  noted.resized = g_resized != 0;
  g_stop = 0;
  g_resized = 0;
  return noted;
}

void NoteHangUp() { g_end_signal = SIGHUP; }

void RaiseDefault(int sig) {
  if (void (*hook)() = std::exchange(g_before_end, nullptr)) hook();
  Catch(sig, SIG_DFL);
  std::raise(sig);
}

void SetBeforeEnd(void (*hook)()) { g_before_end = hook; }

void StopForSuspend() {
  Catch(SIGTSTP, SIG_DFL);
  std::raise(SIGTSTP);
  Catch(SIGTSTP, OnStop);
}

int WakeFd() { return g_wake[0]; }

void DrainWake() {
  char drain[64];
  while (read(g_wake[0], drain, sizeof drain) > 0) {
  }
}

}  // namespace terminal
