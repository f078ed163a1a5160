// A test's own folder holding the sample list SPORTS.Q_R, and the real program run
// in it as from a shell.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "support/run_program.h"

namespace testing_support {

class SportsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = e2e::MakeTempDir();
    std::filesystem::copy_file(
        std::filesystem::path(QUILLORAMA_SOURCE_DIR) / "words" / "SPORTS.Q_R", dir_ / "SPORTS.Q_R");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // With during (when given) called with the program's process id while it runs.
  ProgramResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                    const std::function<void(pid_t)>& during = {}) {
    return RunProgram(QUILLORAMA_BINARY, args, dir_.string(), env, during);
  }

  std::filesystem::path dir_;
};

}  // namespace testing_support
