// The fast clock's environment: libfaketime found where Debian installs it, and the
// sanitizer's runtime ahead of it in the preload list when the tests run with one
// (AddressSanitizer refuses to start when another library comes first).
#include "e2e/fast_clock.h"

#include <link.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace e2e {
namespace {

// The preloadable libfaketime of this machine.
std::string FakeTimeLibrary() {
  namespace fs = std::filesystem;
  std::error_code ignored;
  std::vector<fs::path> dirs = {"/usr/lib"};
  for (const fs::directory_entry& lib : fs::directory_iterator("/usr/lib", ignored)) {
    dirs.push_back(lib.path());
  }
  for (const fs::path& dir : dirs) {
    fs::path candidate = dir / "faketime" / "libfaketime.so.1";
    if (fs::exists(candidate, ignored)) return candidate.string();
  }
  throw std::runtime_error("libfaketime is not installed: run scripts/install-deps");
}

// The AddressSanitizer runtime this test program runs with, empty when none.
std::string SanitizerRuntime() {
  std::string found;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("/libasan.so") == std::string_view::npos) return 0;
        *static_cast<std::string*>(data) = name;
        return 1;
      },
      &found);
  return found;
}

}  // namespace

std::vector<std::string> FastClock(std::vector<std::string> extra, int rate) {
  static const std::string preload = [] {
    std::string runtime = SanitizerRuntime();
    return (runtime.empty() ? "" : runtime + " ") + FakeTimeLibrary();
  }();
  std::vector<std::string> env = {"LD_PRELOAD=" + preload, "FAKETIME=+0 x" + std::to_string(rate),
                                  "NO_FAKE_STAT=1"};
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

}  // namespace e2e
