// The stalling relay: one thread polls the relay's socket and both ends of every
// connection, passing bytes through until the stall point.
#include "e2e/stalling_scheduler.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "e2e/harness.h"

namespace e2e {
namespace {

// A connection through the relay: the program's end and the scheduler's.
struct Relayed {
  int client = -1;
  int upstream = -1;
  bool held = false;         // nothing more passes either way
  bool in_document = false;  // a document's request has begun
};

// A send may take only part of the bytes, so the loop goes on with the rest; on an error the rest
// is dropped. MSG_NOSIGNAL keeps a peer that has hung up from ending the test process with
// SIGPIPE.
void SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// The -1 left in client marks the entry for Run to erase at the end of its round.
void Close(Relayed& r) {
  ::close(r.client);
  if (r.upstream >= 0) ::close(r.upstream);
  r.client = r.upstream = -1;
}

}  // namespace

StallingScheduler::StallingScheduler(const PrintServer& server, Stall stall)
    : dir_(MakeTempDir()), upstream_(server.SocketPath()), stall_(stall) {
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr = UnixAddress(dir_ + "/cups.sock");
  ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::listen(listener_, 16);
  if (::pipe2(stop_, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  // Started last: Run uses the listener, the stop pipe and the paths set above.
  relay_ = std::thread([this] { Run(); });
}

StallingScheduler::~StallingScheduler() {
  // The stop pipe's write end closed wakes the relay, which then ends.
  ::close(stop_[1]);
  // Joined before the descriptors it polls are closed.
  relay_.join();
  ::close(stop_[0]);
  ::close(listener_);
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::vector<std::string> StallingScheduler::Env() const {
  return {"CUPS_SERVER=" + dir_ + "/cups.sock", std::string("LPDEST=") + PrintServer::kQueue};
}

void StallingScheduler::Run() {
  std::vector<Relayed> relayed;
  bool stopped = false;  // the scheduler answers nothing more
  int requests = 0;
  char buffer[65536];
  for (;;) {
    // Slots 0 and 1 are the stop pipe and the listener; connection k has its client at 2 + 2k and
    // its upstream at 3 + 2k.
    std::vector<pollfd> fds = {{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    for (const Relayed& r : relayed) {
      fds.push_back({r.client, POLLIN, 0});
      // poll skips a negative descriptor; a held upstream with unread bytes would otherwise wake
      // it over and over. The client stays watched, so its hang-up is still seen.
      fds.push_back({r.held ? -1 : r.upstream, POLLIN, 0});
    }
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents) break;
    if (fds[1].revents & POLLIN) {
      int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client >= 0) relayed.push_back({client, ConnectUnix(upstream_), stopped});
    }
    // Bounded by fds, not relayed: a connection accepted just now has no slots until the next
    // round.
    for (size_t i = 0; i + 2 < fds.size(); i += 2) {
      Relayed& r = relayed[i / 2];
      if (fds[i + 2].revents) {
        ssize_t n = ::recv(r.client, buffer, sizeof buffer, 0);
        if (n <= 0) {
          Close(r);
          continue;
        }
        std::string_view bytes(buffer, static_cast<size_t>(n));
        bool request = bytes.find("POST /") != std::string_view::npos;
        bool document =
            request && bytes.find("Transfer-Encoding: chunked") != std::string_view::npos;
        // The first request makes the count 1 and passes; the second makes it 2 and stops
        // everything.
        if (request && stall_ == Stall::kAfterFirstRequest && ++requests > 1) stopped = true;
        // Tested before in_document is updated, so the bytes that open the document still pass and
        // the next ones close the connection.
        if (r.in_document && stall_ == Stall::kDropDocument) {
          Close(r);
          continue;
        }
        r.in_document = r.in_document || document;
        if (stopped || (document && stall_ == Stall::kDocument)) r.held = true;
        if (!r.held) SendAll(r.upstream, bytes);
      }
      if (r.client >= 0 && !r.held && fds[i + 3].revents) {
        ssize_t n = ::recv(r.upstream, buffer, sizeof buffer, 0);
        if (n <= 0) {
          Close(r);
          continue;
        }
        // Another connection may have set stopped earlier in this round; the answer just read is
        // then discarded.
        if (stopped) {
          r.held = true;
        } else {
          SendAll(r.client, std::string_view(buffer, static_cast<size_t>(n)));
        }
      }
    }
    // Erased only after the loop, which needs relayed to keep matching the slots of fds.
    std::erase_if(relayed, [](const Relayed& r) { return r.client < 0; });
    for (Relayed& r : relayed) r.held = r.held || stopped;
  }
  for (Relayed& r : relayed) Close(r);
}

}  // namespace e2e
