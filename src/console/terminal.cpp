// The terminal backend on ncursesw: code page 437 through iconv, the CGA palette on
// whatever colours the terminal has, keys mapped to the console's raw codes, a
// request to enlarge a terminal smaller than 80x25, and the terminal restored on
// every way out, signals included.
#include "console/terminal.h"

#include <iconv.h>
#include <langinfo.h>

#include <array>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <ctime>
#include <cwchar>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

namespace console {
namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnSignal(int sig) { g_signal = sig; }

struct TerminalState {
  bool active = false;
  bool utf8 = false;
  std::array<wchar_t, 256> glyph{};
  std::array<short, 16> colour{};
  bool bold_for_bright = false;
  Page shown{};
  bool shown_valid = false;
  CursorState cursor{};
  bool too_small = false;
  double start_seconds = 0;
  std::chrono::steady_clock::time_point start{};
};

TerminalState& term() {
  static TerminalState t;
  return t;
}

// The Unicode character of every code page 437 byte; blank for control codes.
void BuildGlyphs() {
  TerminalState& t = term();
  iconv_t cd = iconv_open("WCHAR_T", "CP437");
  for (int b = 0; b < 256; ++b) {
    wchar_t out = b < 32 ? L' ' : static_cast<wchar_t>(b < 128 ? b : '?');
    if (b >= 128 && cd != reinterpret_cast<iconv_t>(-1)) {
      char in = static_cast<char>(b);
      char* inp = &in;
      size_t inleft = 1;
      wchar_t w = 0;
      char* outp = reinterpret_cast<char*>(&w);
      size_t outleft = sizeof w;
      if (iconv(cd, &inp, &inleft, &outp, &outleft) != static_cast<size_t>(-1)) out = w;
    }
    t.glyph[b] = out;
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
}

// Curses colour numbers for the 16 CGA colours, by what the terminal offers.
void SetUpColours() {
  TerminalState& t = term();
  start_color();
  use_default_colors();
  static constexpr std::array<short, 16> kAnsi = {0, 4,  2,  6,  1, 5,  3,  7,
                                                  8, 12, 10, 14, 9, 13, 11, 15};
  static constexpr std::array<short, 16> kCube = {16,  19, 34, 37, 124, 127, 130, 248,
                                                  240, 63, 83, 87, 203, 207, 227, 231};
  for (int c = 0; c < 16; ++c) {
    if (COLORS >= 256) {
      t.colour[c] = kCube[c];
    } else if (COLORS >= 16) {
      t.colour[c] = kAnsi[c];
    } else {
      t.colour[c] = kAnsi[c & 7];
    }
  }
  t.bold_for_bright = COLORS < 16;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      init_pair(static_cast<short>(1 + fg + 16 * bg), t.colour[fg], t.colour[bg]);
    }
  }
}

// The curses attributes of a PC attribute byte.
attr_t CellAttributes(unsigned char attr, short& pair) {
  TerminalState& t = term();
  int fg = attr & 15;
  int bg = (attr >> 4) & 7;
  pair = static_cast<short>(1 + fg + 16 * bg);
  attr_t a = A_NORMAL;
  if (t.bold_for_bright && fg >= 8) a |= A_BOLD;
  if (attr & 128) a |= A_BLINK;
  return a;
}

void DrawCell(int r, int c, const Cell& cell) {
  TerminalState& t = term();
  short pair = 0;
  attr_t a = CellAttributes(cell.attr, pair);
  if (t.utf8) {
    wchar_t text[2] = {t.glyph[cell.ch], L'\0'};
    cchar_t cc;
    setcchar(&cc, text, a, pair, nullptr);
    mvadd_wch(r, c, &cc);
  } else {
    wchar_t w = t.glyph[cell.ch];
    chtype ch = w < 128 ? static_cast<chtype>(w) : '#';
    switch (cell.ch) {
      case 201:
        ch = ACS_ULCORNER;
        break;
      case 187:
        ch = ACS_URCORNER;
        break;
      case 200:
        ch = ACS_LLCORNER;
        break;
      case 188:
        ch = ACS_LRCORNER;
        break;
      case 205:
        ch = ACS_HLINE;
        break;
      case 186:
        ch = ACS_VLINE;
        break;
      case 219:
        ch = ACS_BLOCK;
        break;
      case 176:
      case 177:
      case 178:
        ch = ACS_CKBOARD;
        break;
      default:
        break;
    }
    mvaddch(r, c, ch | a | COLOR_PAIR(pair));
  }
}

// Shows the request to enlarge a terminal that is smaller than the screen.
void DrawTooSmall() {
  erase();
  const char* text = "Please enlarge the terminal to 80x25";
  int len = static_cast<int>(std::strlen(text));
  int row = LINES / 2;
  int col = COLS > len ? (COLS - len) / 2 : 0;
  mvaddnstr(row, col, text, COLS);
  curs_set(0);
  refresh();
}

void ApplyCursor(const CursorState& cursor) {
  if (!cursor.shown) {
    curs_set(0);
    return;
  }
  curs_set(cursor.top < 6 ? 2 : 1);
  move(cursor.row - 1, cursor.col - 1);
}

// Draws the last page again after a resize, or the request if still too small.
void Redraw() {
  TerminalState& t = term();
  t.too_small = LINES < kRows || COLS < kCols;
  if (t.too_small) {
    DrawTooSmall();
    return;
  }
  clearok(stdscr, TRUE);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) DrawCell(r, c, t.shown[r][c]);
  ApplyCursor(t.cursor);
  refresh();
}

// Ends the program for a caught signal: terminal back, then the signal again.
void ServeSignal() {
  int sig = g_signal;
  if (!sig) return;
  if (term().active) {
    endwin();
    term().active = false;
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

int MapKey(int status, wint_t ch) {
  if (status == KEY_CODE_YES) {
    switch (ch) {
      case KEY_F(1):
        return kExtended + 59;
      case KEY_F(4):
        return kExtended + 62;
      case KEY_F(5):
        return kExtended + 63;
      case KEY_F(8):
        return kExtended + 66;
      case KEY_UP:
        return kExtended + 72;
      case KEY_DOWN:
        return kExtended + 80;
      case KEY_LEFT:
        return kExtended + 75;
      case KEY_RIGHT:
        return kExtended + 77;
      case KEY_HOME:
        return kExtended + 71;
      case KEY_END:
        return kExtended + 79;
      case KEY_PPAGE:
        return kExtended + 73;
      case KEY_NPAGE:
        return kExtended + 81;
      case KEY_A1:
        return kKeypad + '7';
      case KEY_A3:
        return kKeypad + '9';
      case KEY_B2:
        return kKeypad + '5';
      case KEY_C1:
        return kKeypad + '1';
      case KEY_C3:
        return kKeypad + '3';
      case KEY_ENTER:
        return 13;
      case KEY_BACKSPACE:
        return 8;
      case KEY_RESIZE:
        Redraw();
        return kNoKey;
      default:
        return kNoKey;
    }
  }
  if (ch == '\n' || ch == '\r') return 13;
  if (ch == 127) return 8;
  if (ch < 256) return static_cast<int>(ch);
  return kNoKey;
}

}  // namespace

TerminalBackend::TerminalBackend() {
  TerminalState& t = term();
  std::setlocale(LC_ALL, "");
  t.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  BuildGlyphs();
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, OnSignal);
  initscr();
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  curs_set(0);
  SetUpColours();
  t.active = true;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  t.start_seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  t.start = std::chrono::steady_clock::now();
  Redraw();
}

TerminalBackend::~TerminalBackend() { Restore(); }

void TerminalBackend::Restore() {
  TerminalState& t = term();
  if (!t.active) return;
  endwin();
  t.active = false;
}

void TerminalBackend::Present(const Page& page, const CursorState& cursor) {
  TerminalState& t = term();
  ServeSignal();
  if (t.too_small) {
    t.shown = page;
    t.cursor = cursor;
    return;
  }
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      if (!t.shown_valid || !(page[r][c] == t.shown[r][c])) DrawCell(r, c, page[r][c]);
    }
  }
  t.shown = page;
  t.shown_valid = true;
  t.cursor = cursor;
  ApplyCursor(cursor);
  refresh();
}

int TerminalBackend::ReadKey(int timeout_ms, bool) {
  ServeSignal();
  timeout(timeout_ms);
  wint_t ch = 0;
  int status = get_wch(&ch);
  ServeSignal();
  if (status == ERR) return kNoKey;
  return MapKey(status, ch);
}

double TerminalBackend::Now() {
  TerminalState& t = term();
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - t.start;
  return t.start_seconds + elapsed.count();
}

void TerminalBackend::Tone(int, double) {}

void TerminalBackend::Beep() { beep(); }

}  // namespace console
