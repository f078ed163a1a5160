// The terminal backend on ncursesw: our page copied into curses (which sends only
// what changed), code page 437 glyphs, the text colours on whatever palette the
// terminal has, mouse reports asked for where the terminal sends them, the page
// centred in a larger terminal, a request to enlarge a terminal smaller than 80x25,
// and the terminal given back on every way out; the signals it serves are noted by
// terminal/signals. Its input half is terminal_input.cpp.
#include "terminal/terminal.h"

#include <errno.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>

#include "terminal/glyphs.h"
#include "terminal/keys.h"
#include "terminal/letter_glyphs.h"
#include "terminal/palette.h"
#include "terminal/signals.h"
#include "terminal/terminal_state.h"
#include "terminal/terminal_type.h"
#include "terminal/terminfo.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

namespace terminal {

TerminalState& term() {
  static TerminalState t;
  return t;
}

namespace {

// Mouse reports while a button is held (1002, so a drag is reported), in the form
// that reaches every column (1006); and both off again.
constexpr const char* kMouseOn = "\033[?1002h\033[?1006h";
constexpr const char* kMouseOff = "\033[?1006l\033[?1002l";

std::chrono::steady_clock::time_point SteadyNow() { return std::chrono::steady_clock::now(); }

// Colour pairs for the 16 x 8 colour combinations, by what the terminal offers. A
// non-empty NO_COLOR gets the attributes of a terminal without colours.
void SetUpColours() {
  TerminalState& t = term();
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour && *no_colour) return;
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 256 && COLOR_PAIRS > 128) {
    t.palette = Palette::k256;
  } else if (COLORS >= 16 && COLOR_PAIRS > 128) {
    t.palette = Palette::k16;
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    t.palette = Palette::k8;
  } else {
    return;
  }
  if (t.palette == Palette::k8) {
    // 64 pairs: pair 0 is black on black, the terminal's default made so.
    assume_default_colors(Palette8(0), Palette8(0));
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 8; ++fg) {
        if (fg + bg > 0) init_pair(static_cast<short>(fg + 8 * bg), Palette8(fg), Palette8(bg));
      }
    }
    return;
  }
  const std::array<int, 16>& entry = t.palette == Palette::k256 ? kPalette256 : kPaletteAnsi;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      init_pair(static_cast<short>(1 + fg + 16 * bg), static_cast<short>(entry[fg]),
                static_cast<short>(entry[bg]));
    }
  }
}

// The curses attributes and colour pair of a PC attribute byte.
attr_t CellAttributes(unsigned char attr, short& pair) {
  int fg = attr & 15;
  int bg = (attr >> 4) & 7;
  attr_t a = (attr & 128) ? A_BLINK : A_NORMAL;
  switch (term().palette) {
    case Palette::k256:
    case Palette::k16:
      pair = static_cast<short>(1 + fg + 16 * bg);
      break;
    case Palette::k8:
      pair = static_cast<short>((fg & 7) + 8 * bg);
      if (fg >= 8) a |= A_BOLD;
      break;
    case Palette::kNone:
      pair = 0;
      if (bg != 0) a |= A_REVERSE;
      if (fg >= 8) a |= A_BOLD;
      break;
  }
  return a;
}

// Puts a cell at terminal row y, column x (both from 0).
void PutCell(int y, int x, const Cell& cell) {
  TerminalState& t = term();
  short pair = 0;
  attr_t a = CellAttributes(cell.attr, pair);
  if (t.utf8 && cell.letter) {
    // The letter and its combining marks, as wide characters of the UTF-8 locale.
    std::wstring text(8, L'\0');
    const std::string glyph = LetterGlyph(cell.ch);
    size_t n = std::mbstowcs(text.data(), glyph.c_str(), text.size() - 1);
    text.resize(n == static_cast<size_t>(-1) ? 0 : n);
    if (text.empty()) text = L"?";
    cchar_t cc;
    setcchar(&cc, text.c_str(), a, pair, nullptr);
    mvadd_wch(y, x, &cc);
    return;
  }
  if (cell.letter) {
    // Without UTF-8 only ASCII letters can be drawn; a list beyond them never loads.
    const std::string glyph = LetterGlyph(cell.ch);
    const char shown = glyph.size() == 1 ? glyph[0] : '?';
    mvaddch(y, x, static_cast<chtype>(static_cast<unsigned char>(shown)) | a | COLOR_PAIR(pair));
    return;
  }
  if (t.utf8) {
    wchar_t text[2] = {t.wide[cell.ch], L'\0'};
    cchar_t cc;
    setcchar(&cc, text, a, pair, nullptr);
    mvadd_wch(y, x, &cc);
    return;
  }
  if (t.block_as_reverse[cell.ch]) {
    mvaddch(y, x, ' ' | a | A_REVERSE | COLOR_PAIR(pair));
    return;
  }
  const NarrowGlyph& g = t.narrow[cell.ch];
  chtype ch = g.line_drawing ? NCURSES_ACS(g.ch) : static_cast<chtype>(g.ch);
  mvaddch(y, x, ch | a | COLOR_PAIR(pair));
}

// Draws page cell (r, c) (both from 0) where the centred page has it.
void DrawCell(int r, int c, const Cell& cell) {
  TerminalState& t = term();
  PutCell(t.origin_row + r, t.origin_col + c, cell);
}

// Centres the page in a terminal at least its size, and blanks everything around it
// in black, whatever the terminal's own background.
void PlacePage() {
  TerminalState& t = term();
  t.origin_row = (LINES - kRows) / 2;
  t.origin_col = (COLS - kCols) / 2;
  const Cell black{' ', 0};
  for (int y = 0; y < LINES; ++y) {
    for (int x = 0; x < COLS; ++x) {
      bool inside = y >= t.origin_row && y < t.origin_row + kRows && x >= t.origin_col &&
                    x < t.origin_col + kCols;
      if (!inside) PutCell(y, x, black);
    }
  }
}

// Marks the blocks a terminal without the block in its line-drawing set gets as a
// reversed blank, which looks the same, rather than the usual '#'.
void FindMissingBlocks() {
  TerminalState& t = term();
  const char* acsc = Capability("acsc");
  bool has_block = acsc && std::strchr(acsc, '0');
  for (int b = 0; b < 256; ++b) {
    t.block_as_reverse[b] = !has_block && t.narrow[b].line_drawing && t.narrow[b].ch == '0';
  }
}

// Writes a control sequence straight to the terminal, beside curses's own output.
void WriteRaw(const char* text) {
  if (!text) return;
  for (size_t done = 0, len = std::strlen(text); done < len;) {
    ssize_t n = write(STDOUT_FILENO, text + done, len - done);
    if (n <= 0 && errno != EINTR) return;
    if (n > 0) done += static_cast<size_t>(n);
  }
}

// Sends a cursor shape (2 block, 4 underline; whether it blinks is left to the
// terminal's normal-cursor sequence) when it differs from the one last sent.
void SendCursorStyle(int style) {
  TerminalState& t = term();
  if (!t.cursor_style || style == t.sent_style) return;
  WriteRaw(tiparm(t.cursor_style, style));
  t.sent_style = style;
}

void ApplyCursor(const CursorState& cursor) {
  TerminalState& t = term();
  if (!cursor.shown) {
    curs_set(0);
    return;
  }
  bool underline = cursor.top >= 6;
  if (t.cursor_style) {
    SendCursorStyle(underline ? 4 : 2);
    curs_set(1);
  } else {
    curs_set(underline ? 1 : 2);
  }
  move(t.origin_row + cursor.row - 1, t.origin_col + cursor.col - 1);
}

// Shows the request to enlarge a terminal that is smaller than the screen.
void DrawTooSmall() {
  erase();
  std::string lines[2] = {"Please enlarge the terminal to 80 x 25.",
                          "(It is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".)"};
  int row = LINES / 2 - 1 < 0 ? 0 : LINES / 2 - 1;
  for (const std::string& line : lines) {
    int len = static_cast<int>(line.size());
    mvaddnstr(row++, len < COLS ? (COLS - len) / 2 : 0, line.c_str(), COLS);
  }
  curs_set(0);
  refresh();
}

// Takes the terminal's size from the kernel and lays the screen out again.
void Resize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  Redraw();
}

void EndCurses() {
  TerminalState& t = term();
  if (!t.active) return;
  if (t.mouse) WriteRaw(kMouseOff);
  if (t.sent_style >= 0) WriteRaw(Capability("Se"));
  t.sent_style = -1;
  curs_set(1);
  endwin();
  t.active = false;
  SetRestored(true);
}

// Suspends the program for Ctrl-Z and takes the screen back on resume.
void Suspend() {
  EndCurses();
  StopForSuspend();
  refresh();
  if (term().mouse) WriteRaw(kMouseOn);
  term().active = true;
  SetRestored(false);
  Resize();
}

}  // namespace

void Redraw() {
  TerminalState& t = term();
  t.too_small = LINES < kRows || COLS < kCols;
  if (t.too_small) {
    DrawTooSmall();
    return;
  }
  erase();
  clearok(curscr, TRUE);
  PlacePage();
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) DrawCell(r, c, t.shown[r][c]);
  }
  t.sent_style = -1;
  ApplyCursor(t.cursor);
  refresh();
}

void ServeSignals() {
  NotedSignals noted = TakeNotedSignals();
  if (noted.end) {
    EndCurses();
    if (term().tones) term().tones->Stop();
    RaiseDefault(noted.end);
  }
  if (noted.stop) Suspend();
  if (noted.resized) Resize();
}

TerminalBackend::TerminalBackend(ToneOutput* tones, bool mouse) {
  TerminalState& t = term();
  t.tones = tones;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  // A terminal that cannot show the screen is refused before anything is written.
  if (std::string refusal = TerminalRefusal(std::getenv("TERM")); !refusal.empty()) {
    throw std::runtime_error(refusal);
  }
  std::setlocale(LC_ALL, "");
  std::string codeset = nl_langinfo(CODESET);
  t.utf8 = codeset == "UTF-8";
  if (t.utf8) {
    t.wide = UnicodeGlyphs();
  } else {
    t.narrow = NarrowGlyphs(codeset);
  }
  SaveTerminalModes();
  CatchSignals();
  if (!newterm(nullptr, stdout, stdin)) throw std::runtime_error("curses could not start");
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  typeahead(-1);  // every refresh completes, even with keys waiting
  keypad(stdscr, TRUE);
  set_escdelay(25);
  nodelay(stdscr, TRUE);
  curs_set(0);
  SetUpColours();
  LearnKeypadKeys();
  if (!t.utf8) FindMissingBlocks();
  if (Capability("Se")) t.cursor_style = Capability("Ss");
  for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) AddRestoreBytes(cap);
  if (t.cursor_style) AddRestoreBytes("Se");
  // Only a terminal whose entry names the mouse's key is asked for reports; curses
  // leaves them to us, so their bytes reach ReadKey whole.
  t.mouse = mouse && Capability("kmous");
  if (t.mouse) {
    keyok(KEY_MOUSE, FALSE);
    AddRestoreSequence(kMouseOff);
    WriteRaw(kMouseOn);
  }
  t.active = true;
  SetRestored(false);
  CatchCrashes(EndCurses);
  // To the microsecond, so that programs started within the same second still seed
  // their generators differently.
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  auto whole = std::chrono::duration_cast<std::chrono::seconds>(since_epoch);
  std::time_t now = static_cast<std::time_t>(whole.count());
  std::tm local{};
  localtime_r(&now, &local);
  t.start_seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                    std::chrono::duration<double>(since_epoch - whole).count();
  t.start = std::chrono::steady_clock::now();
  Resize();
}

TerminalBackend::~TerminalBackend() { Restore(); }

void TerminalBackend::Restore() { EndCurses(); }

void TerminalBackend::Present(const Page& page, const CursorState& cursor) {
  TerminalState& t = term();
  ServeSignals();
  if (!t.active) return;
  if (!t.too_small) {
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        if (!t.shown_valid || !(page[r][c] == t.shown[r][c])) DrawCell(r, c, page[r][c]);
      }
    }
  }
  if (!t.shown_valid || page != t.shown || cursor != t.cursor) t.last_change = SteadyNow();
  t.shown = page;
  t.shown_valid = true;
  t.cursor = cursor;
  if (t.too_small) return;
  ApplyCursor(cursor);
  refresh();
}

double TerminalBackend::Now() {
  TerminalState& t = term();
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - t.start;
  return t.start_seconds + elapsed.count();
}

void TerminalBackend::Tone(int hz, double seconds) {
  if (term().tones) term().tones->Tone(hz, seconds);
}

void TerminalBackend::Beep() {
  if (!term().tones || !term().tones->Beep()) beep();
}

}  // namespace terminal
