// A private print scheduler for end-to-end tests: its own configuration, spool and
// socket under a temporary directory, and one raw queue whose backend copies each
// job to a file. Programs reach it through Env() (CUPS_SERVER and LPDEST).
#pragma once

#include <gtest/gtest.h>
#include <sys/un.h>

#include <string>
#include <vector>

namespace e2e {

// The address of the unix socket at path.
sockaddr_un UnixAddress(const std::string& path);
// A stream connected to the unix socket at path; -1 when nothing accepts there.
int ConnectUnix(const std::string& path);

class PrintServer {
 public:
  static constexpr const char* kQueue = "Q";

  PrintServer() = default;
  ~PrintServer();
  PrintServer(const PrintServer&) = delete;
  PrintServer& operator=(const PrintServer&) = delete;

  // Writes the configuration, starts the scheduler and adds the queue; fails with
  // the scheduler's log when it does not come up.
  ::testing::AssertionResult Start();
  // Stops the scheduler; its directory stays until the server is destroyed.
  void Stop();

  // The scheduler's socket.
  std::string SocketPath() const;
  // The environment entry that points a program at this scheduler.
  std::string ServerEnv() const;
  // The environment entries that point a program at this scheduler's queue.
  std::vector<std::string> Env() const;
  // Runs a CUPS command line (lpadmin, cupsdisable ...) against this scheduler.
  ::testing::AssertionResult Admin(const std::string& command) const;
  // From now on the printer runs out of paper at its next job: the backend reports
  // media-empty and stops the queue.
  void RunOutOfPaper();

  // The documents the backend has received, oldest first.
  std::vector<std::string> Jobs() const;
  // The options each of those jobs came with, as the backend was given them.
  std::vector<std::string> JobOptions() const;
  // The title each of those jobs was given.
  std::vector<std::string> JobTitles() const;
  // The document format of each of those jobs ("text/plain", "application/pdf").
  std::vector<std::string> JobFormats() const;
  // How many documents the scheduler has accepted so far, by its access log.
  int AcceptedDocuments() const;
  // The queue's jobs not yet completed or cancelled, a line each as lpstat -o lists them.
  std::vector<std::string> PendingJobs() const;
  // Waits until the backend has received n documents.
  bool WaitForJobs(size_t n, int timeout_ms = 10000) const;
  // Waits until the queue's state, as lpstat -p shows it, holds text.
  bool WaitForQueueState(const std::string& text, int timeout_ms = 10000) const;

 private:
  // The contents of the backend's files whose names start with prefix, oldest first.
  std::vector<std::string> Received(const std::string& prefix) const;

  std::string dir_;
  int pid_ = -1;
};

}  // namespace e2e
