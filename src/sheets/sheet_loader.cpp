// Opening the sheets module: where it is looked for, and its one entry looked up.
#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "sheets/sheet_library.h"

#ifndef QUILLORAMA_MODULE_DIR
#error "the build names the sheets module's folder"
#endif

namespace sheets {
namespace {

constexpr const char* kModuleName = "quillorama-sheets.so";
constexpr const char* kEntryName = "quillorama_sheet_library";

// Where the module may be, first that which is there: beside the program (a build
// tree), under the prefix it runs from (an install, or the Debian package's games
// layout), under the configured prefix.
std::vector<std::filesystem::path> ModulePlaces() {
  std::vector<std::filesystem::path> places;
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path prefix = program.parent_path().parent_path();
    places.push_back(program.parent_path() / kModuleName);
    places.push_back(prefix / "lib/quillorama" / kModuleName);
    places.push_back(prefix / "lib/games/quillorama" / kModuleName);
  }
  places.push_back(std::filesystem::path(QUILLORAMA_MODULE_DIR) / kModuleName);
  return places;
}

// The library, or why there is none.
const SheetLibrary* Open(std::string& problem) {
  for (const std::filesystem::path& place : ModulePlaces()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(place, error)) continue;
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      problem = dlerror();
      return nullptr;
    }
    auto entry = reinterpret_cast<const SheetLibrary* (*)()>(dlsym(module, kEntryName));
    if (!entry) {
      problem = place.string() + " has no " + kEntryName;
      return nullptr;
    }
    return entry();
  }
  problem = std::string(kModuleName) + " is not installed in " + QUILLORAMA_MODULE_DIR;
  return nullptr;
}

}  // namespace

const SheetLibrary& Sheets() {
  static std::string problem;
  static const SheetLibrary* const library = Open(problem);
  if (!library) throw std::runtime_error("the puzzle sheets cannot be loaded (" + problem + ")");
  return *library;
}

}  // namespace sheets
