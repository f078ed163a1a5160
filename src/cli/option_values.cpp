// The option value takers the parser shares.
#include "cli/option_values.h"

#include <strings.h>

#include "model/sheet_text.h"

namespace cli {

// "--side must be a number from 3 to 21".
std::string RangeMessage(const char* name, unsigned long long low, unsigned long long high) {
  return std::string("--") + name + " must be a number from " + std::to_string(low) + " to " +
         std::to_string(high);
}

// A usage error of the option name.
bool Refuse(const char* name, const std::string& why, CommandLine& line) {
  line.mode = Mode::kUsageError;
  line.error = std::string("--") + name + why;
  return false;
}

// The option's value, in either case, as the index of one of the names; -1 after
// the usage error.
int TakeChoice(const char* option_name, std::initializer_list<std::string_view> names,
               CommandLine& line) {
  int index = 0;
  std::string choices;
  for (std::string_view name : names) {
    if (strcasecmp(optarg, std::string(name).c_str()) == 0) return index;
    ++index;
    choices += (index == 1                                ? ""
                : index == static_cast<int>(names.size()) ? " or "
                                                          : ", ") +
               std::string(name);
  }
  Refuse(option_name, " must be " + choices, line);
  return -1;
}

// The option's value into name unless it is empty.
bool TakeName(const char* option_name, std::string& name, CommandLine& line) {
  name = optarg;
  if (!name.empty()) return true;
  line.mode = Mode::kUsageError;
  line.error = std::string("--") + option_name + " needs a file name";
  return false;
}

// The option's value into text when it may stand on a sheet; the error otherwise.
bool TakeSheetText(const char* option_name, std::string& text, CommandLine& line) {
  text = optarg;
  std::string error = model::SheetTextError(text);
  return error.empty() || Refuse(option_name, error, line);
}

}  // namespace cli
