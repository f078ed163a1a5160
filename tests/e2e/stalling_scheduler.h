// A print scheduler that stops answering partway through: a relay on a socket of its
// own in front of a private scheduler, passing requests and answers through until
// its stall point, then holding back what follows (the connections stay open and
// nothing more passes), or closing the connection under the program.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "e2e/print_server.h"

namespace e2e {

class StallingScheduler {
 public:
  enum class Stall {
    // The scheduler answers its first request, then nothing more on any connection,
    // old or new, as a stopped scheduler does.
    kAfterFirstRequest,
    // A document's request (the one request that streams its body) is never passed
    // on nor answered; every other request is, on other connections.
    kDocument,
    // The connection that sends a document is closed under the program when the
    // document's bytes follow its request.
    kDropDocument,
  };

  StallingScheduler(const PrintServer& server, Stall stall);
  ~StallingScheduler();
  StallingScheduler(const StallingScheduler&) = delete;
  StallingScheduler& operator=(const StallingScheduler&) = delete;

  // The environment entries that point a program at the relay and the queue.
  std::vector<std::string> Env() const;

 private:
  void Run();

  std::string dir_;
  std::string upstream_;
  Stall stall_;
  int listener_ = -1;
  int stop_[2] = {-1, -1};
  std::thread relay_;
};

}  // namespace e2e
