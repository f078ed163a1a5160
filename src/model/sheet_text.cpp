// The sheet text checks, over the Unicode character data of GLib.
#include "model/sheet_text.h"

#include <glib.h>

#include <memory>

#include "model/word_rule.h"

namespace model {

bool IsPrintableText(std::string_view text) {
  const char* end = nullptr;
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), &end)) return false;
  for (const char* p = text.data(); p < end; p = g_utf8_next_char(p)) {
    gunichar c = g_utf8_get_char(p);
    GUnicodeType type = g_unichar_type(c);
    if (!g_unichar_isprint(c) || type == G_UNICODE_LINE_SEPARATOR ||
        type == G_UNICODE_PARAGRAPH_SEPARATOR) {
      return false;
    }
  }
  return true;
}

int CharacterCount(std::string_view text) {
  std::unique_ptr<gchar, decltype(&g_free)> composed(
      g_utf8_normalize(text.data(), static_cast<gssize>(text.size()), G_NORMALIZE_NFC), &g_free);
  if (!composed) return 0;
  return static_cast<int>(g_utf8_strlen(composed.get(), -1));
}

std::string SheetTextError(std::string_view text) {
  if (!IsPrintableText(text)) {
    return " may hold only printable characters on one line, in UTF-8 (no tabs or line breaks)";
  }
  if (TrimBlanks(text).empty()) return " needs some text";
  int count = CharacterCount(text);
  if (count > kLongestSheetText) {
    return " is " + std::to_string(count) + " characters long; it may have at most " +
           std::to_string(kLongestSheetText);
  }
  return "";
}

}  // namespace model
