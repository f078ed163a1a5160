// The Unicode operations on words and letters, through ICU's normaliser, character
// properties, grapheme break iterator and locale-aware case mapping.
#include "model/unicode_text.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>

namespace model {
namespace {

// The code points of valid UTF-8 text, in order.
std::vector<UChar32> CodePoints(std::string_view text) {
  std::vector<UChar32> points;
  int32_t length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(text.data(), i, length, c);
    points.push_back(c);
  }
  return points;
}

// The first code point of the text; -1 for empty text.
UChar32 FirstCodePoint(std::string_view text) {
  if (text.empty()) return -1;
  int32_t i = 0;
  UChar32 c;
  U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
  return c;
}

// Whether the code points are a letter followed by combining marks alone.
bool IsLetterWithMarks(const std::vector<UChar32>& points) {
  if (points.empty() || (U_GET_GC_MASK(points[0]) & U_GC_L_MASK) == 0) return false;
  for (size_t k = 1; k < points.size(); ++k) {
    if ((U_GET_GC_MASK(points[k]) & U_GC_M_MASK) == 0) return false;
  }
  return true;
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

icu::Locale CaseLocale(std::string_view language) {
  if (language.empty()) return icu::Locale::getRoot();
  return icu::Locale(std::string(language).c_str());
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  int32_t length = static_cast<int32_t>(bytes.size());
  if (static_cast<size_t>(length) != bytes.size()) return false;
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes.data(), i, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string Nfc(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::string(text);
  icu::UnicodeString normal = nfc->normalize(
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size())), status);
  return U_FAILURE(status) ? std::string(text) : Utf8(normal);
}

// One character break iterator a thread, set to each text in turn over its UTF-8
// bytes, so the boundaries come out as byte offsets.
std::vector<std::string> Graphemes(std::string_view text) {
  thread_local std::unique_ptr<icu::BreakIterator> breaks;
  UErrorCode status = U_ZERO_ERROR;
  if (!breaks) {
    breaks.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) breaks.reset();
  }
  std::vector<std::string> clusters;
  if (!breaks || text.empty()) return clusters;
  UText utext = UTEXT_INITIALIZER;
  utext_openUTF8(&utext, text.data(), static_cast<int64_t>(text.size()), &status);
  breaks->setText(&utext, status);
  if (U_SUCCESS(status)) {
    int32_t start = breaks->first();
    for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
      clusters.emplace_back(text.substr(start, end - start));
    }
  }
  utext_close(&utext);
  return clusters;
}

bool IsOneLetter(std::string_view cluster) { return IsLetterWithMarks(CodePoints(cluster)); }

int Columns(std::string_view cluster) {
  int width = u_getIntPropertyValue(FirstCodePoint(cluster), UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

bool IsLeftToRight(std::string_view cluster) {
  UCharDirection direction = u_charDirection(FirstCodePoint(cluster));
  return direction != U_RIGHT_TO_LEFT && direction != U_RIGHT_TO_LEFT_ARABIC;
}

std::string_view ScriptName(std::string_view cluster) {
  UErrorCode status = U_ZERO_ERROR;
  UScriptCode script = uscript_getScript(FirstCodePoint(cluster), &status);
  const char* name = U_SUCCESS(status) ? uscript_getName(script) : nullptr;
  return name ? name : "Unknown";
}

std::string BaseLetter(std::string_view cluster) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return std::string(cluster);
  std::string decomposed = Utf8(nfd->normalize(
      icu::UnicodeString::fromUTF8(icu::StringPiece(cluster.data(), cluster.size())), status));
  std::vector<UChar32> points = CodePoints(decomposed);
  if (U_FAILURE(status) || !IsLetterWithMarks(points)) return std::string(cluster);
  return Utf8(icu::UnicodeString(points[0]));
}

std::string Upper(std::string_view text, std::string_view language) {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  return Utf8(s.toUpper(CaseLocale(language)));
}

std::string Lower(std::string_view text, std::string_view language) {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  return Utf8(s.toLower(CaseLocale(language)));
}

// One collator a thread, made at first use; byte order where none can be made.
bool SortsBefore(std::string_view a, std::string_view b) {
  auto ascii = [](std::string_view t) {
    for (char c : t) {
      if (c & 0x80) return false;
    }
    return true;
  };
  if (ascii(a) && ascii(b)) return a < b;
  thread_local std::unique_ptr<icu::Collator> collator;
  UErrorCode status = U_ZERO_ERROR;
  if (!collator) collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
  if (!collator || U_FAILURE(status)) return a < b;
  return collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                               icu::StringPiece(b.data(), static_cast<int32_t>(b.size())),
                               status) == UCOL_LESS;
}

}  // namespace model
