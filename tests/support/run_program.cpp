// Running a program with its output captured in files of a private folder, read
// back once it has ended, so no pipe can fill up and stall it; and reading a file
// back whole.
#include "support/run_program.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_support {

bool Running(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

// A path that fails to open gives end of input at once, hence the empty string; RunProgram relies
// on this when a failed fork leaves no capture files.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ProgramResult RunProgram(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& dir, const std::vector<std::string>& env,
                         const std::function<void(pid_t)>& during) {
  // mkdtemp replaces the X's in place, so the template must be a writable string.
  std::string capture = (std::filesystem::temp_directory_path() / "quillorama-run-XXXXXX").string();
  if (::mkdtemp(capture.data()) == nullptr) return {};
  const std::string out_path = capture + "/out";
  const std::string err_path = capture + "/err";
  std::vector<char*> argv;
  std::string name = binary;
  argv.push_back(name.data());
  // Filled before any pointer is taken, so no reallocation can move the strings argv points into.
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> entries = env;

  ProgramResult result;
  pid_t pid = ::fork();
  if (pid == 0) {
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The capture files are opened before chdir, so their paths resolve from the caller's
    // directory, while a relative binary is looked up from dir.
    if (in < 0 || out < 0 || err < 0 || (!dir.empty() && ::chdir(dir.c_str()) != 0)) _exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // putenv keeps the pointer, so entries must live until execv; in the child it leaves the
    // caller's environment alone.
    for (std::string& entry : entries) ::putenv(entry.data());
    ::execv(binary.c_str(), argv.data());
    // Reached when execv fails; _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
  }
  if (pid > 0 && during) during(pid);
  int status = 0;
  struct rusage usage {};
  if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid) {
    // A child killed by signal 9 gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.peak_kb = usage.ru_maxrss;
  }
  result.out = FileBytes(out_path);
  result.err = FileBytes(err_path);
  std::filesystem::remove_all(capture);
  return result;
}

}  // namespace testing_support
