// The private print scheduler: configuration files, the capturing backend, the
// scheduler process and the queue.
#include "e2e/print_server.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "e2e/harness.h"
#include "support/run_program.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kStartTimeoutMs = 5000;
// Also the step by which the two wait loops below count time. They add up sleeps only, so the time
// spent looking comes on top of their timeout.
constexpr int kPollMs = 20;

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

using testing_support::FileBytes;

// The backend: lists itself when run without arguments, refuses a job while the
// paper flag is set (media-empty, then the exit status that stops the queue), and
// otherwise copies the job, from argument 6 or standard input, to a numbered file,
// with the job's title and options (arguments 3 and 5) and its document format
// beside it.
constexpr const char* kBackend = R"sh(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Job capture"'; exit 0; fi
out=${DEVICE_URI#capture:}
if [ -e "$out/no-paper" ]; then echo "STATE: +media-empty-error" >&2; exit 4; fi
n=$(printf %04d "$(ls "$out" | grep -c '^job')")
printf '%s' "$3" > "$out/title$n"
printf '%s' "$5" > "$out/options$n"
printf '%s' "$CONTENT_TYPE" > "$out/format$n"
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$out/.part"
mv "$out/.part" "$out/job$n"
)sh";

// Whether something accepts connections on the unix socket at path.
bool Listening(const std::string& path) {
  // A successful connect is the whole probe: nothing is sent and the connection is dropped at
  // once.
  int fd = ConnectUnix(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Runs a shell command; its exit status, or -1.
int Shell(const std::string& command) {
  int status = std::system(command.c_str());
  // A shell ended by a signal has no exit status, so it gives -1, which Admin treats as a failure
  // like a nonzero status.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

sockaddr_un UnixAddress(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The structure starts zeroed and the last byte of sun_path is never written, so the path stays
  // NUL-terminated. A path must fit in the rest of that array.
  path.copy(addr.sun_path, sizeof addr.sun_path - 1);
  return addr;
}

// The caller owns the returned descriptor and must close it. SOCK_CLOEXEC keeps it out of programs
// started while it is open.
int ConnectUnix(const std::string& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr = UnixAddress(path);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The scheduler is stopped first, so it no longer writes into the directory being removed. The
// error_code overload keeps a failed removal from throwing out of the destructor, and dir_ is
// empty if Start never ran.
PrintServer::~PrintServer() {
  Stop();
  if (!dir_.empty()) {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
}

::testing::AssertionResult PrintServer::Start() {
  dir_ = MakeTempDir();
  fs::path d = dir_;
  // Creating bin/backend also creates bin, which the links below need.
  for (const char* sub : {"etc", "spool", "tmp", "cache", "state", "log", "bin/backend", "out"}) {
    fs::create_directories(d / sub);
  }
  // ServerBin points at the private bin, so the system's own helper directories are linked in
  // beside the capturing backend.
  for (const char* sub : {"daemon", "notifier"}) {
    fs::create_symlink(fs::path("/usr/lib/cups") / sub, d / "bin" / sub);
  }
  WriteFile(d / "bin/backend/capture", kBackend);
  // The scheduler runs a backend as root only when root alone may touch it.
  fs::permissions(d / "bin/backend/capture", fs::perms::owner_all);
  WriteFile(d / "etc/cupsd.conf", "Listen " + SocketPath() +
                                      "\nWebInterface No\nBrowsing No\nLogLevel warn\n"
                                      "<Location />\n  Order allow,deny\n  Allow all\n"
                                      "</Location>\n");
  // Two of these logs are read back: error_log explains a failed start, and access_log is what
  // AcceptedDocuments counts.
  WriteFile(d / "etc/cups-files.conf", "ServerRoot " + dir_ + "/etc\nRequestRoot " + dir_ +
                                           "/spool\nTempDir " + dir_ + "/tmp\nCacheDir " + dir_ +
                                           "/cache\nStateDir " + dir_ + "/state\nServerBin " +
                                           dir_ + "/bin\nDataDir /usr/share/cups\nAccessLog " +
                                           dir_ + "/log/access_log\nErrorLog " + dir_ +
                                           "/log/error_log\nPageLog " + dir_ + "/log/page_log\n");

  // Both paths are built before the fork, leaving the child nothing to do but exec.
  std::string conf = dir_ + "/etc/cupsd.conf";
  std::string files = dir_ + "/etc/cups-files.conf";
  pid_ = ::fork();
  if (pid_ < 0) return ::testing::AssertionFailure() << "fork failed";
  // The child tries PATH first, then /usr/sbin. With -f cupsd stays in the foreground, so pid_
  // remains the scheduler's own process for waitpid and Stop. Exit status 127 means neither exec
  // worked.
  if (pid_ == 0) {
    ::execlp("cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
    ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
    ::_exit(127);
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  while (!Listening(SocketPath())) {
    int status = 0;
    // WNOHANG returns 0 while the child still runs, so a match means it has exited and been
    // reaped. Clearing pid_ then keeps Stop from signalling a number that may belong to another
    // process.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return ::testing::AssertionFailure()
             << "the print scheduler (cupsd, Debian package cups-daemon) did not start: "
             << (WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "cupsd not found"
                                                                 : FileBytes(d / "log/error_log"));
    }
    // Here pid_ stays set, so the destructor still ends the slow scheduler.
    if (std::chrono::steady_clock::now() > deadline) {
      return ::testing::AssertionFailure()
             << "the print scheduler did not listen within " << kStartTimeoutMs
             << " ms: " << FileBytes(d / "log/error_log");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
  // The scheme of the device URI picks the backend file named capture, which strips "capture:" to
  // find its output directory. After -p, -E enables the queue and lets it accept jobs.
  return Admin(std::string("lpadmin -p ") + kQueue + " -E -v capture:" + dir_ + "/out -m raw");
}

void PrintServer::Stop() {
  // Makes a second call harmless, and keeps kill from getting -1, which would signal every process
  // it may reach.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string PrintServer::SocketPath() const { return dir_ + "/cups.sock"; }

std::string PrintServer::ServerEnv() const { return "CUPS_SERVER=" + SocketPath(); }

std::vector<std::string> PrintServer::Env() const {
  return {ServerEnv(), std::string("LPDEST=") + kQueue};
}

::testing::AssertionResult PrintServer::Admin(const std::string& command) const {
  // The command is pasted in as shell text, so arguments with special characters must bring their
  // own quotes. Each run overwrites admin.err.
  std::string line = "CUPS_SERVER='" + SocketPath() + "' " + command + " 2>" + dir_ + "/admin.err";
  if (Shell(line) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << command << " failed: " << FileBytes(dir_ + "/admin.err");
}

// The backend tests only that the file exists, so empty will do. Nothing here removes it, so the
// flag holds for every later job.
void PrintServer::RunOutOfPaper() { WriteFile(fs::path(dir_) / "out/no-paper", ""); }

std::vector<std::string> PrintServer::Jobs() const { return Received("job"); }

// The backend writes title, options and format before it renames the finished job into place, so
// once Jobs() shows a job, its companions are there too.
std::vector<std::string> PrintServer::JobOptions() const { return Received("options"); }

std::vector<std::string> PrintServer::JobTitles() const { return Received("title"); }

std::vector<std::string> PrintServer::JobFormats() const { return Received("format"); }

std::vector<std::string> PrintServer::Received(const std::string& prefix) const {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(fs::path(dir_) / "out")) {
    if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path());
  }
  // Directory order is unspecified. The backend pads its numbers to four digits, so sorting by
  // name gives arrival order: job0002 comes before job0010.
  std::sort(names.begin(), names.end());
  std::vector<std::string> files;
  for (const fs::path& name : names) files.push_back(FileBytes(name));
  return files;
}

// Accepted is not the same as printed: a document held in a stopped queue counts here but is
// missing from Jobs().
int PrintServer::AcceptedDocuments() const {
  std::string log = FileBytes(fs::path(dir_) / "log/access_log");
  int n = 0;
  for (size_t at = log.find("Send-Document successful"); at != std::string::npos;
       at = log.find("Send-Document successful", at + 1)) {
    ++n;
  }
  return n;
}

std::vector<std::string> PrintServer::PendingJobs() const {
  testing_support::ProgramResult run =
      testing_support::RunProgram("/usr/bin/lpstat", {"-o", kQueue}, "", {ServerEnv()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string& output = run.out;
  std::vector<std::string> jobs;
  // Splits into lines, skipping empty ones and keeping a last line without a newline: "a\n\nb"
  // gives "a" and "b".
  for (size_t at = 0; at < output.size();) {
    size_t end = output.find('\n', at);
    if (end == std::string::npos) end = output.size();
    if (end > at) jobs.push_back(output.substr(at, end - at));
    at = end + 1;
  }
  return jobs;
}

// Looks before checking the time, so a timeout of 0 still gets one look. With 50 ms it looks at 0,
// 20, 40 and 60, then gives up.
bool PrintServer::WaitForJobs(size_t n, int timeout_ms) const {
  for (int waited = 0; Jobs().size() < n; waited += kPollMs) {
    if (waited >= timeout_ms) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
  return true;
}

bool PrintServer::WaitForQueueState(const std::string& text, int timeout_ms) const {
  for (int waited = 0;; waited += kPollMs) {
    // The exit status is not checked: a failed lpstat simply counts as text not found, and the
    // loop tries again.
    std::string output =
        testing_support::RunProgram("/usr/bin/lpstat", {"-l", "-p", kQueue}, "", {ServerEnv()}).out;
    if (output.find(text) != std::string::npos) return true;
    if (waited >= timeout_ms) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
}

}  // namespace e2e
