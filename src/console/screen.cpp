// The two pages, colours, cursor and the writes on them; presenting to the backend.
#include "console/screen.h"

#include <chrono>

#include "console/keyboard.h"
#include "console/numbers.h"
#include "terminal/letter_glyphs.h"

namespace console {
namespace {

struct ScreenState {
  std::array<terminal::Page, 2> pages{};                 // the two text pages
  int active = 0;                                        // the page written to and shown, 0 or 1
  int fg = kGrey;                                        // current foreground, 0..31
  int bg = kBlack;                                       // current background
  terminal::CursorState cursor;                          // position, visibility and shape
  bool dirty = true;                                     // changed since the last presentation
  std::chrono::steady_clock::time_point last_present{};  // when it last went to the backend
};

ScreenState& screen() {
  static ScreenState s;
  return s;
}

void MarkDirty() { screen().dirty = true; }

}  // namespace

int Attribute(int fg, int bg) {
  // Foreground 20 on background 1 gives 4 | 16 | 128 = 148, blinking red on blue.
  int attr = (fg & 15) | ((bg & 7) << 4);
  if (fg >= 16) attr |= 128;
  return attr;
}

void SelectPage(int p) {
  ScreenState& s = screen();
  if (p == s.active) return;
  s.active = p;
  MarkDirty();
}

int ActivePage() { return screen().active; }

const terminal::Page& PageAt(int p) { return screen().pages[p]; }

void SetColours(int fg, int bg) {
  screen().fg = fg;
  screen().bg = bg;
}

void SetForeground(int fg) { screen().fg = fg; }

void Locate(int row, int col) {
  ScreenState& s = screen();
  s.cursor.row = row;
  s.cursor.col = col;
  MarkDirty();
}

void ShowCursor(bool shown) {
  screen().cursor.shown = shown;
  MarkDirty();
}

void SetCursorShape(int top, int bottom) {
  screen().cursor.top = top;
  screen().cursor.bottom = bottom;
  MarkDirty();
}

const terminal::CursorState& Cursor() { return screen().cursor; }

void Clear() {
  ScreenState& s = screen();
  terminal::Cell blank{' ', static_cast<unsigned char>(Attribute(s.fg, s.bg))};
  for (auto& row : s.pages[s.active]) row.fill(blank);
  s.cursor.row = 1;
  s.cursor.col = 1;
  MarkDirty();
}

namespace {

// Writes at the cursor; with letters, each code that has a glyph of its own goes in
// as a letter cell.
void WriteCells(std::string_view text, bool letters) {
  ScreenState& s = screen();
  auto attr = static_cast<unsigned char>(Attribute(s.fg, s.bg));
  for (char c : text) {
    if (s.cursor.row >= 1 && s.cursor.row <= terminal::kRows && s.cursor.col >= 1 &&
        s.cursor.col <= terminal::kCols) {
      const auto ch = static_cast<unsigned char>(c);
      const bool letter = letters && terminal::HasLetterGlyph(ch);
      s.pages[s.active][s.cursor.row - 1][s.cursor.col - 1] = {ch, attr, letter};
    }
    if (++s.cursor.col > terminal::kCols && s.cursor.row < terminal::kRows) {
      s.cursor.col = 1;
      ++s.cursor.row;
    }
  }
  if (s.cursor.col > terminal::kCols) s.cursor.col = terminal::kCols;
  MarkDirty();
}

}  // namespace

void Write(std::string_view text) { WriteCells(text, false); }

void WriteAt(int row, int col, std::string_view text) {
  Locate(row, col);
  Write(text);
}

void WriteLettersAt(int row, int col, std::string_view codes) {
  Locate(row, col);
  WriteCells(codes, true);
}

void WriteInteger(int n) { Write(NumberText(n)); }

int ReadAttribute(int row, int col) {
  // Row and column count from 1 and must lie on the page, as they index it unchecked.
  return screen().pages[screen().active][row - 1][col - 1].attr;
}

int ReadChar(int row, int col) { return screen().pages[screen().active][row - 1][col - 1].ch; }

void Present() {
  ScreenState& s = screen();
  if (!s.dirty) return;
  s.dirty = false;
  s.last_present = std::chrono::steady_clock::now();
  CurrentBackend().Present(s.pages[s.active], s.cursor);
}

void PresentIfDue() {
  ScreenState& s = screen();
  if (!s.dirty) return;
  // When it is too early the flag stays set, so a later call still sends the change.
  if (std::chrono::steady_clock::now() - s.last_present >= std::chrono::milliseconds(16)) {
    Present();
  }
}

void ResetScreen() {
  ScreenState& s = screen();
  s = ScreenState{};
  for (auto& page : s.pages)
    for (auto& row : page) row.fill(terminal::Cell{});
}

}  // namespace console
