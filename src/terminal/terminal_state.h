// What the terminal backend keeps between calls, shared by its drawing half
// (terminal.cpp) and its input half (terminal_input.cpp); no other unit includes it.
#pragma once

#include <array>
#include <chrono>

#include "terminal/backend.h"
#include "terminal/glyphs.h"
#include "terminal/input_parser.h"
#include "terminal/tone_output.h"

namespace terminal {

enum class Palette { k256, k16, k8, kNone };

struct TerminalState {
  bool active = false;                       // curses owns the terminal
  bool utf8 = false;                         // the locale's codeset is UTF-8
  std::array<wchar_t, 256> wide{};           // code page 437 as Unicode, for UTF-8
  std::array<NarrowGlyph, 256> narrow{};     // code page 437 in any other locale
  std::array<bool, 256> block_as_reverse{};  // a full block the terminal cannot draw
  Palette palette = Palette::kNone;          // the colours the terminal offers
  const char* cursor_style = nullptr;        // the terminal's cursor-shape sequence, if any
  int sent_style = -1;                       // the shape last sent, -1 none
  Page shown{};                              // the page as last copied into curses
  bool shown_valid = false;                  // shown holds a page: one has been presented
  CursorState cursor{};                      // the cursor as last shown
  bool too_small = false;                    // smaller than 80x25: the request to enlarge is up
  int origin_row = 0;  // terminal row of the page's first row: the page centred, 0 at 25 rows
  int origin_col = 0;  // terminal column of the page's first column, 0 at 80 columns
  bool input_pending = true;  // curses may hold or see input: ask it before waiting
  bool mouse = false;         // the terminal reports the mouse while curses owns it
  InputParser input{};        // the input's bytes read into keys and reports
  std::chrono::steady_clock::time_point last_byte{};    // when the input last had a byte
  std::chrono::steady_clock::time_point last_change{};  // last key or change on screen
  double start_seconds = 0;                             // seconds since midnight at start
  std::chrono::steady_clock::time_point start{};        // the steady clock at start
  ToneOutput* tones = nullptr;                          // where tones are heard, or none
};

// The one backend's state.
TerminalState& term();

// Draws the whole page afresh (after a resize or a resume), or the request to
// enlarge the terminal.
void Redraw();

// Serves what the signal handlers noted: ends, suspends, resizes.
void ServeSignals();

}  // namespace terminal
