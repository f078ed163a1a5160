// The straight-through destinations of --output: our own descriptors by the file
// they hold, and files that are no regular file.
#include "batch/batch_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "devices/errors.h"

namespace batch {
namespace {

// Descriptors looked at for the file output names; ours are all below it.
constexpr int kDescriptorsSearched = 256;

// The open, writable descriptor of ours that holds the file of want; -1 when none.
int OwnDescriptorOf(const struct stat& want) {
  for (int fd = 0; fd < kDescriptorsSearched; ++fd) {
    struct stat held {};
    if (::fstat(fd, &held) != 0 || held.st_dev != want.st_dev || held.st_ino != want.st_ino) {
      continue;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY) return fd;
  }
  return -1;
}

}  // namespace

int ThroughDescriptor(const std::string& output) {
  struct stat target {};
  if (::stat(output.c_str(), &target) != 0) return -1;
  if (int own = OwnDescriptorOf(target); own >= 0) return ::fcntl(own, F_DUPFD_CLOEXEC, 3);
  if (S_ISREG(target.st_mode) || S_ISDIR(target.st_mode)) return -1;
  int fd = ::open(output.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw devices::DeviceError(devices::ErrorNumber(errno), output);
  return fd;
}

bool WriteThrough(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace batch
