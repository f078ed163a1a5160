// The values of options as the parser takes them: numbers in a range, one of a few
// names, file names and sheet texts, each refused with its usage error.
#pragma once

#include <getopt.h>

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>

#include "cli/command_line.h"

namespace cli {

// The whole text as a number from low to high; false for anything else (signs,
// blanks and an empty text included).
template <class Number>
bool ParseNumber(const char* text, Number low, Number high, Number& value) {
  std::string_view view(text);
  unsigned long long parsed = 0;
  auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), parsed);
  if (ec != std::errc() || end != view.data() + view.size()) return false;
  if (parsed < static_cast<unsigned long long>(low) ||
      parsed > static_cast<unsigned long long>(high)) {
    return false;
  }
  value = static_cast<Number>(parsed);
  return true;
}

// "--side must be a number from 3 to 21".
std::string RangeMessage(const char* name, unsigned long long low, unsigned long long high);

// The option's value into value when it lies in low..high; the error otherwise.
template <class Number>
bool TakeNumber(const char* name, Number low, Number high, Number& value, CommandLine& line) {
  if (ParseNumber(optarg, low, high, value)) return true;
  line.mode = Mode::kUsageError;
  line.error = RangeMessage(name, static_cast<unsigned long long>(low),
                            static_cast<unsigned long long>(high));
  return false;
}

// A usage error of the option name.
bool Refuse(const char* name, const std::string& why, CommandLine& line);

// The option's value, in either case, as the index of one of the names; -1 after
// the usage error.
int TakeChoice(const char* option_name, std::initializer_list<std::string_view> names,
               CommandLine& line);

// The option's value into name unless it is empty.
bool TakeName(const char* option_name, std::string& name, CommandLine& line);

// The option's value into text when it may stand on a sheet; the error otherwise.
bool TakeSheetText(const char* option_name, std::string& text, CommandLine& line);

}  // namespace cli
