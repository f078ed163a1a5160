// Runs a program to its end, as a shell would without a terminal: its standard
// output and standard error captured, its exit status returned. Also reads a whole
// file back, as the tests of what a program wrote do.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
  int status = -1;   // the exit status; 128 + n after signal n
  std::string out;   // everything written on standard output
  std::string err;   // everything written on standard error
  long peak_kb = 0;  // the largest resident set the program reached, in KiB
};

// Runs binary with args in dir (the current directory when empty), standard input
// from /dev/null, with the extra environment entries "NAME=value". While it runs,
// during (when given) is called with its process id.
ProgramResult RunProgram(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& dir = "", const std::vector<std::string>& env = {},
                         const std::function<void(pid_t)>& during = {});

// Whether the child pid has not ended yet; an ended one is left for its waiter.
bool Running(pid_t pid);

// The bytes of the file at path; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& path);

}  // namespace testing_support
