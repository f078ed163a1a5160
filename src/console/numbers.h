// Number formats shared by the screen, the files and the printer.
#pragma once

#include <string>

namespace console {

// The console number format: a space (a minus sign when negative), the digits and
// one trailing space: " 5 ", "-3 ".
std::string NumberText(int n);

// The digits right-aligned in a field of width characters ("#" is 1, "##" is 2); a
// number too wide for the field is shown whole behind a "%" mark.
std::string NumberField(int n, int width);

// Rounds to the nearest integer, halves to the even neighbour.
int RoundEven(float x);

}  // namespace console
