// The standard descriptors reopened on /dev/null, and which were closed.
#include "devices/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace devices {
namespace {

std::array<bool, 3> g_closed{};  // descriptor 0..2 was closed at start

}  // namespace

void OpenClosedStandardStreams() {
  for (int fd = 0; fd < 3; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) continue;
    g_closed[fd] = true;
    // The lowest free number is fd itself, the ones below it being open now.
    int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

bool StandardStreamWasClosed(int fd) { return fd >= 0 && fd < 3 && g_closed[fd]; }

}  // namespace devices
