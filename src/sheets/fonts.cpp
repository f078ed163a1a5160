// The sheets' font check: the face pango resolves, compared with the one asked for,
// and its cover of the sheets' characters.
#include "sheets/fonts.h"

#include <glib.h>
#include <pango/pangocairo.h>
#include <strings.h>

#include <stdexcept>
#include <string>

namespace sheets {
namespace {

// The font pango loads for family at weight; null when none.
PangoFont* LoadFont(PangoFontMap* map, PangoContext* context, const char* family,
                    PangoWeight weight) {
  PangoFontDescription* want = pango_font_description_from_string(family);
  pango_font_description_set_weight(want, weight);
  pango_font_description_set_absolute_size(want, 12 * PANGO_SCALE);
  PangoFont* font = pango_font_map_load_font(map, context, want);
  pango_font_description_free(want);
  return font;
}

// Every character the sheets print: the grid's and the bank's letters, numbers, the
// texts' marks and the key's dash.
constexpr const char* kSheetCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?'\"()-_/\u2013";

// Why family at weight cannot print the sheets, or "" when it can.
std::string FontProblem(PangoFontMap* map, PangoContext* context, const char* family,
                        PangoWeight weight) {
  PangoFont* font = LoadFont(map, context, family, weight);
  if (!font) return "no font at all";
  PangoFontDescription* got = pango_font_describe(font);
  const char* got_family = pango_font_description_get_family(got);
  std::string problem;
  if (!got_family || strcasecmp(got_family, family) != 0) {
    problem =
        std::string("only ") + (got_family ? got_family : "an unnamed font") + " in its place";
  } else {
    for (const char* at = kSheetCharacters; *at; at = g_utf8_next_char(at)) {
      if (!pango_font_has_char(font, g_utf8_get_char(at))) {
        problem = "a face without every letter the sheets print";
        break;
      }
    }
  }
  pango_font_description_free(got);
  g_object_unref(font);
  return problem;
}

}  // namespace

// Only text beyond the characters CheckSheetFont covers is looked at.
void CheckSheetLetters(const char* family, std::string_view text) {
  std::string wanted;
  for (size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) wanted += text[i];
  }
  if (wanted.empty() || !g_utf8_validate(wanted.data(), -1, nullptr)) return;
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  std::string missing;
  for (PangoWeight weight : {PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_BOLD}) {
    PangoFont* font = LoadFont(map, context, family, weight);
    for (const char* at = wanted.c_str(); font && missing.empty() && *at;
         at = g_utf8_next_char(at)) {
      if (!pango_font_has_char(font, g_utf8_get_char(at))) {
        missing.assign(at, g_utf8_next_char(at) - at);
      }
    }
    if (font) g_object_unref(font);
  }
  g_object_unref(context);
  if (!missing.empty()) {
    throw std::runtime_error(std::string("the font ") + family + " has no letter " + missing +
                             " for the PDF sheets; the sheets would show a box in its place");
  }
}

std::string SheetFontProblem(const char* family) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  std::string problem;
  for (PangoWeight weight : {PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_BOLD}) {
    if (problem.empty()) problem = FontProblem(map, context, family, weight);
  }
  g_object_unref(context);
  return problem;
}

void CheckSheetFont(const char* family) {
  if (std::string problem = SheetFontProblem(family); !problem.empty()) {
    throw std::runtime_error(std::string("the font ") + family +
                             " is needed for PDF sheets, but the system has " + problem +
                             "; install it (fonts-dejavu-core)");
  }
}

}  // namespace sheets
