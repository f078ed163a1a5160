// The code page 437 glyph tables: iconv for the upper half, the graphic forms of
// the control codes from a table, and the narrow fallbacks for other locales.
#include "terminal/glyphs.h"

#include <iconv.h>

#include <string_view>
#include <utility>

namespace terminal {
namespace {

// The graphic forms of codes 1 to 31.
constexpr std::array<wchar_t, 32> kControlGlyphs = {
    L' ',      L'\u263A', L'\u263B', L'\u2665', L'\u2666', L'\u2663', L'\u2660', L'\u2022',
    L'\u25D8', L'\u25CB', L'\u25D9', L'\u2642', L'\u2640', L'\u266A', L'\u266B', L'\u263C',
    L'\u25BA', L'\u25C4', L'\u2195', L'\u203C', L'\u00B6', L'\u00A7', L'\u25AC', L'\u21A8',
    L'\u2191', L'\u2193', L'\u2192', L'\u2190', L'\u221F', L'\u2194', L'\u25B2', L'\u25BC'};
constexpr wchar_t kHouse = L'\u2302';

// Line-drawing letters of the alternate character set for the code page's boxes,
// shades, blocks, arrows and a few symbols. Double lines become single ones.
constexpr std::pair<unsigned char, char> kLineDrawing[] = {
    {4, '`'},   {7, '~'},   {16, '+'},  {17, ','},  {24, '-'},  {25, '.'},  {26, '+'},  {27, ','},
    {30, '-'},  {31, '.'},  {156, '}'}, {176, 'a'}, {177, 'a'}, {178, 'a'}, {179, 'x'}, {180, 'u'},
    {181, 'u'}, {182, 'u'}, {183, 'k'}, {184, 'k'}, {185, 'u'}, {186, 'x'}, {187, 'k'}, {188, 'j'},
    {189, 'j'}, {190, 'j'}, {191, 'k'}, {192, 'm'}, {193, 'v'}, {194, 'w'}, {195, 't'}, {196, 'q'},
    {197, 'n'}, {198, 't'}, {199, 't'}, {200, 'm'}, {201, 'l'}, {202, 'v'}, {203, 'w'}, {204, 't'},
    {205, 'q'}, {206, 'n'}, {207, 'v'}, {208, 'v'}, {209, 'w'}, {210, 'w'}, {211, 'm'}, {212, 'm'},
    {213, 'l'}, {214, 'l'}, {215, 'n'}, {216, 'n'}, {217, 'j'}, {218, 'l'}, {219, '0'}, {220, '0'},
    {221, '0'}, {222, '0'}, {223, '0'}, {227, '{'}, {241, 'g'}, {242, 'z'}, {243, 'y'}, {248, 'f'},
    {249, '~'}, {250, '~'}, {254, '~'}};

// Plain ASCII for glyphs that neither line drawing nor transliteration covers.
constexpr std::pair<unsigned char, char> kAscii[] = {
    {1, 'o'},   {2, 'o'},   {3, '*'},   {5, '*'},   {6, '*'},   {8, '#'},   {9, 'o'},   {10, '#'},
    {11, '*'},  {12, '*'},  {13, '*'},  {14, '*'},  {15, '*'},  {18, '|'},  {19, '!'},  {20, 'P'},
    {21, 'S'},  {22, '_'},  {23, '|'},  {28, 'L'},  {29, '-'},  {127, '^'}, {169, '+'}, {170, '-'},
    {224, 'a'}, {225, 'B'}, {226, 'G'}, {228, 'S'}, {229, 's'}, {230, 'u'}, {231, 't'}, {232, 'F'},
    {233, 'O'}, {234, 'W'}, {235, 'd'}, {236, '8'}, {237, 'f'}, {238, 'e'}, {239, 'n'}, {240, '='},
    {244, '('}, {245, ')'}, {246, '/'}, {247, '~'}, {251, 'v'}, {252, 'n'}, {253, '2'}};

// Plain ASCII for codes 128 to 175 (accented letters, currency, fractions, quotes)
// where the locale's character set has none of them.
constexpr std::string_view kAsciiHigh = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?+-%%!<>";

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Converts len bytes with cd; the number of bytes written to out, -1 on failure.
long Convert(iconv_t cd, const void* in, size_t len, void* out, size_t room) {
  char* inp = const_cast<char*>(static_cast<const char*>(in));
  char* outp = static_cast<char*>(out);
  size_t out_left = room;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inp, &len, &outp, &out_left) == static_cast<size_t>(-1)) return -1;
  return static_cast<long>(room - out_left);
}

}  // namespace

std::array<wchar_t, 256> UnicodeGlyphs() {
  std::array<wchar_t, 256> glyphs{};
  for (int b = 0; b < 128; ++b) glyphs[b] = static_cast<wchar_t>(b);
  for (int b = 0; b < 32; ++b) glyphs[b] = kControlGlyphs[b];
  glyphs[127] = kHouse;
  iconv_t cd = iconv_open("WCHAR_T", "CP437");
  for (int b = 128; b < 256; ++b) {
    unsigned char in = static_cast<unsigned char>(b);
    wchar_t w = L'?';
    if (cd == kNoConverter || Convert(cd, &in, 1, &w, sizeof w) != sizeof w) w = L'?';
    glyphs[b] = w;
  }
  if (cd != kNoConverter) iconv_close(cd);
  return glyphs;
}

std::array<NarrowGlyph, 256> NarrowGlyphs(const std::string& codeset) {
  std::array<NarrowGlyph, 256> glyphs{};
  std::array<wchar_t, 256> unicode = UnicodeGlyphs();
  iconv_t cd = iconv_open((codeset + "//TRANSLIT").c_str(), "WCHAR_T");
  for (int b = 0; b < 256; ++b) {
    NarrowGlyph& g = glyphs[b];
    if (b >= 32 && b < 127) {
      g.ch = static_cast<unsigned char>(b);
      continue;
    }
    char out[8];
    if (b == 0 || b == 255) {
      g.ch = ' ';
    } else if (cd != kNoConverter &&
               Convert(cd, &unicode[b], sizeof(wchar_t), out, sizeof out) == 1 &&
               static_cast<unsigned char>(out[0]) >= 32 && out[0] != 127 && out[0] != '?') {
      g.ch = static_cast<unsigned char>(out[0]);
    } else {
      g.ch = b >= 128 && b < 176 ? kAsciiHigh[b - 128] : '?';
      for (auto [code, ascii] : kAscii) {
        if (code == b) g.ch = static_cast<unsigned char>(ascii);
      }
    }
    for (auto [code, letter] : kLineDrawing) {
      if (code == b) g = {true, static_cast<unsigned char>(letter)};
    }
  }
  if (cd != kNoConverter) iconv_close(cd);
  return glyphs;
}

}  // namespace terminal
