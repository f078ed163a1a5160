// Where --output sends the pages when it names no file to replace: a descriptor of
// ours (standard output after ">> log", say, named /dev/stdout or /proc/self/fd/1),
// or a device, a pipe or a terminal. Those are written straight through, once the
// last page is made; only a regular file (or a new one) is replaced safely.
#pragma once

#include <string>
#include <string_view>

namespace batch {

// A descriptor of its own for the pages of output: a copy of the open descriptor
// of ours that the name resolves to, or the device, pipe or terminal the name
// opens; -1 when output is a regular file of no descriptor of ours, or does not
// exist yet. Throws DeviceError when the device cannot be opened.
int ThroughDescriptor(const std::string& output);

// Writes bytes to fd whole; false when a write fails.
bool WriteThrough(int fd, std::string_view bytes);

}  // namespace batch
