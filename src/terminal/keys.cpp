// Curses key codes to the console's raw codes: extended keys by their PC scan
// codes, keypad keys as kKeypad + the key's character (the console applies Num
// Lock), Enter as 13 and every Backspace as 8.
#include "terminal/keys.h"

#include <array>
#include <utility>

#include "terminal/backend.h"
#include "terminal/key_codes.h"
#include "terminal/terminfo.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

namespace terminal {
namespace {

// Curses keys with a fixed code and the PC scan code they stand for.
constexpr std::pair<int, int> kScanKeys[] = {
    {KEY_UP, kScanUp},     {KEY_DOWN, kScanDown}, {KEY_LEFT, kScanLeft},   {KEY_RIGHT, kScanRight},
    {KEY_HOME, kScanHome}, {KEY_END, kScanEnd},   {KEY_PPAGE, kScanPgUp},  {KEY_NPAGE, kScanPgDn},
    {KEY_IC, kScanIns},    {KEY_DC, kScanDel},    {KEY_F(1), kScanF1},     {KEY_F(2), kScanF2},
    {KEY_F(3), kScanF3},   {KEY_F(4), kScanF4},   {KEY_F(5), kScanF5},     {KEY_F(6), kScanF6},
    {KEY_F(7), kScanF7},   {KEY_F(8), kScanF8},   {KEY_F(9), kScanF9},     {KEY_F(10), kScanF10},
    {KEY_F(11), kScanF11}, {KEY_F(12), kScanF12}, {KEY_BTAB, kScanBackTab}};

// Keypad keys with a fixed curses code, by the character on the key.
constexpr std::pair<int, char> kKeypadKeys[] = {{KEY_A1, '7'},  {KEY_A3, '9'}, {KEY_B2, '5'},
                                                {KEY_BEG, '5'}, {KEY_C1, '1'}, {KEY_C3, '3'}};

// Keypad keys known only by their terminfo names, and the character on each.
constexpr std::pair<const char*, char> kNamedKeypadKeys[] = {
    {"ka2", '8'},   {"kb1", '4'},   {"kb3", '6'},   {"kc2", '2'},   {"kpZRO", '0'}, {"kpDOT", '.'},
    {"kpADD", '+'}, {"kpSUB", '-'}, {"kpMUL", '*'}, {"kpDIV", '/'}, {"kpCMA", ','}};

std::array<int, std::size(kNamedKeypadKeys)> g_named_codes{};

// Home and End as terminals send them in the vt220 manner (screen, tmux, rxvt, the
// Linux console) or outside keypad mode, whatever the terminal type in use names them.
constexpr std::pair<const char*, int> kHomeEndSequences[] = {
    {"\x1b[1~", KEY_HOME}, {"\x1b[4~", KEY_END}, {"\x1b[7~", KEY_HOME},
    {"\x1b[8~", KEY_END},  {"\x1b[H", KEY_HOME}, {"\x1b[F", KEY_END}};

// The key's character when it is a keypad key; 0 otherwise.
char KeypadChar(int code) {
  for (auto [key, ch] : kKeypadKeys) {
    if (key == code) return ch;
  }
  for (size_t i = 0; i < g_named_codes.size(); ++i) {
    if (g_named_codes[i] > 0 && g_named_codes[i] == code) return kNamedKeypadKeys[i].second;
  }
  return 0;
}

}  // namespace

void LearnKeypadKeys() {
  for (size_t i = 0; i < g_named_codes.size(); ++i) {
    const char* sequence = Capability(kNamedKeypadKeys[i].first);
    g_named_codes[i] = sequence ? key_defined(sequence) : 0;
  }
  for (auto [sequence, key] : kHomeEndSequences) {
    if (key_defined(sequence) == 0) define_key(sequence, key);
  }
}

int MapKey(bool is_code, int ch) {
  if (!is_code) {
    if (ch == '\r' || ch == '\n') return kEnter;
    if (ch == kDelete || ch == kBackspace) return kBackspace;
    return ch >= 0 && ch < 128 ? ch : kNoKey;
  }
  if (ch == KEY_ENTER) return kEnter;
  if (ch == KEY_BACKSPACE) return kBackspace;
  for (auto [key, scan] : kScanKeys) {
    if (key == ch) return kExtended + scan;
  }
  if (char c = KeypadChar(ch)) {
    bool digit = c >= '0' && c <= '9';
    return digit || c == '.' ? kKeypad + c : c;
  }
  return kNoKey;
}

}  // namespace terminal
