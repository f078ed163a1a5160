// The command line as the tests give it: arguments after the program's name.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace cli_test {

inline cli::CommandLine Parse(std::vector<std::string> args) {
  std::vector<char*> argv;
  std::string name = "quillorama";
  argv.push_back(name.data());
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return cli::ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
}

}  // namespace cli_test
