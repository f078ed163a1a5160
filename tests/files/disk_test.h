// A screen-test fixture that runs each test in a fresh temporary directory and
// helpers to put files there and read them back. DiskTestOn<Base> puts the same
// directory under another screen fixture (such as the puzzle tests').
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "support/run_program.h"
#include "support/screen_test.h"

namespace testing_support {

// The error line's text colour: grey, blinking.
constexpr int kBlinkingGrey = 23;

template <class Base>
class DiskTestOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "quillorama-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
    Base::TearDown();
  }

  static void Put(const std::string& name, std::string_view bytes = "") {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }
  static std::string Get(const std::string& name) { return FileBytes(name); }
  static bool Exists(const std::string& name) { return std::filesystem::exists(name); }
  // The number of entries in the directory.
  static int EntryCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) ++n;
    return n;
  }
  // Runs body in a child process as the unprivileged user 65534 (root ignores
  // permission bits) and returns its result, or -1 when the child did not exit.
  static int AsNobody(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
      constexpr uid_t kNobody = 65534;
      if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
          ::setresuid(kNobody, kNobody, kNobody) != 0) {
        ::_exit(125);
      }
      ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }
  // Sets the permission bits of the test's directory.
  static void SetDirMode(mode_t mode) { ASSERT_EQ(::chmod(".", mode), 0); }

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

using DiskTest = DiskTestOn<ScreenTest>;

}  // namespace testing_support
