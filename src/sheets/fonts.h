// The sheets' font, checked before a page is drawn: pango falls back silently to
// any face it has (or none), which would make sheets with other letters or blank.
#pragma once

#include <string>
#include <string_view>

namespace sheets {

// What the system has for family, regular and bold, when it cannot print the sheets
// ("only DejaVu Sans in its place", "no font at all", or a face without every letter,
// digit and mark the sheets print); "" when it can.
std::string SheetFontProblem(const char* family);

// Raises std::runtime_error naming family when it has a SheetFontProblem.
void CheckSheetFont(const char* family);

// Raises std::runtime_error naming the first letter of text that family, regular or
// bold, has no glyph for: a sheet would show a box in its place.
void CheckSheetLetters(const char* family, std::string_view text);

}  // namespace sheets
