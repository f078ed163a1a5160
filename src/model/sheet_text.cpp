// The sheet text checks, over ICU's character data.
#include "model/sheet_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "model/unicode_text.h"
#include "model/word_rule.h"

namespace model {

bool IsPrintableText(std::string_view text) {
  if (!IsValidUtf8(text)) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    // Printable as GLib has it (no control, format, unassigned or surrogate code
    // point), and no line or paragraph separator.
    switch (u_charType(c)) {
      case U_CONTROL_CHAR:
      case U_FORMAT_CHAR:
      case U_UNASSIGNED:
      case U_SURROGATE:
      case U_LINE_SEPARATOR:
      case U_PARAGRAPH_SEPARATOR:
        return false;
      default:
        break;
    }
  }
  return true;
}

int CharacterCount(std::string_view text) {
  if (!IsValidUtf8(text)) return 0;
  const std::string composed = Nfc(text);
  const auto* bytes = reinterpret_cast<const uint8_t*>(composed.data());
  const auto length = static_cast<int32_t>(composed.size());
  int count = 0;
  for (int32_t i = 0; i < length; ++count) U8_FWD_1(bytes, i, length);
  return count;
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
