// Opening libcups on first use: the library its runtime package installs, its
// functions looked up once and kept, the handle never closed.
#include "devices/cups_library.h"

#include <dlfcn.h>

namespace devices {
namespace {

// The soname of the library the headers were built against (libcups2).
constexpr const char* kCupsSoname = "libcups.so.2";

CupsLoad Open() {
  CupsLoad load;
  void* handle = dlopen(kCupsSoname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    load.problem = dlerror();
    return load;
  }
  static CupsLibrary library;
#define QUILLORAMA_CUPS_LOOKUP(name)                                        \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  if (!library.name) {                                                      \
    load.problem = std::string(kCupsSoname) + " has no function " #name;    \
    return load;                                                            \
  }
  QUILLORAMA_CUPS_FUNCTIONS(QUILLORAMA_CUPS_LOOKUP)
#undef QUILLORAMA_CUPS_LOOKUP
  load.library = &library;
  return load;
}

}  // namespace

const CupsLoad& LoadCups() {
  static const CupsLoad load = Open();
  return load;
}

}  // namespace devices
