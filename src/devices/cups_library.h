// libcups, opened the first time the program prints or asks after a printer: a run
// that never prints never loads it, nor the TLS, Kerberos and service discovery
// libraries it brings (about a quarter of the full-screen program's memory).
#pragma once

#include <cups/cups.h>

#include <string>

namespace devices {

// The library functions the spooler calls, each looked up by its own name.
#define QUILLORAMA_CUPS_FUNCTIONS(X) \
  X(cupsCancelJob2)                  \
  X(cupsDoRequest)                   \
  X(cupsEncodeOptions2)              \
  X(cupsEncryption)                  \
  X(cupsFreeDests)                   \
  X(cupsGetNamedDest)                \
  X(cupsGetOption)                   \
  X(cupsGetResponse)                 \
  X(cupsLastError)                   \
  X(cupsServer)                      \
  X(cupsStartDocument)               \
  X(cupsUser)                        \
  X(cupsWriteRequestData)            \
  X(httpAssembleURI)                 \
  X(httpClose)                       \
  X(httpConnect2)                    \
  X(httpSetTimeout)                  \
  X(ippAddString)                    \
  X(ippDelete)                       \
  X(ippFindAttribute)                \
  X(ippGetInteger)                   \
  X(ippNewRequest)                   \
  X(ippPort)

// One pointer per function, named as the function is.
struct CupsLibrary {
#define QUILLORAMA_CUPS_POINTER(name) decltype(&::name) name = nullptr;
  QUILLORAMA_CUPS_FUNCTIONS(QUILLORAMA_CUPS_POINTER)
#undef QUILLORAMA_CUPS_POINTER
};

// The library as the first call left it, for the rest of the run: its functions, or
// why it could not be used (dlopen's or dlsym's own words).
struct CupsLoad {
  const CupsLibrary* library = nullptr;  // nullptr when it cannot be used
  std::string problem;                   // "" when it can
};

// Opens the library on the first call (safe from any thread); later calls return
// what the first found.
const CupsLoad& LoadCups();

}  // namespace devices
