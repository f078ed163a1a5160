// Whole-file reads, atomic writes, deletes and directory listings in the current
// directory, each run under the error handler.
#include "devices/disk.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "devices/devices.h"
#include "devices/errors.h"
#include "terminal/text.h"

namespace devices {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int errno_value, const std::string& name) {
  throw DeviceError(ErrorNumber(errno_value), name);
}

// Writes all of bytes to fd, or fails with the errno of the first failed write.
void WriteAll(int fd, std::string_view bytes, const std::string& name) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno, name);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// The temporary file a save writes beside its target: hidden, and named after the
// writing process so that a later listing can tell whether it is stale.
constexpr std::string_view kTempMark = ".save-";

// The temporary file's name: the target's with the hidden mark and the pid, its
// base cut short when the whole would pass the longest name a folder may hold.
fs::path TempPathFor(const fs::path& target) {
  const std::string tail = std::string(kTempMark) + std::to_string(::getpid());
  std::string base = target.filename().string();
  const size_t room = NAME_MAX - 1 - tail.size();
  if (base.size() > room) base.resize(room);
  return target.parent_path() / ("." + base + tail);
}

// The temporary file being written, removed by a signal that ends the program while
// it is: only the signals left at their default are caught, so the terminal's own
// handlers (which end the program only at its next key wait) keep theirs.
constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
char g_writing[PATH_MAX];
bool g_caught[std::size(kEndSignals)];

extern "C" void RemoveTempAndEnd(int sig) {
  ::unlink(g_writing);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void CatchEndSignals(const fs::path& temp) {
  const std::string& path = temp.native();
  if (path.size() >= sizeof g_writing) return;
  std::copy(path.begin(), path.end(), g_writing);
  g_writing[path.size()] = '\0';
  for (size_t i = 0; i < std::size(kEndSignals); ++i) {
    struct sigaction before {};
    g_caught[i] = ::sigaction(kEndSignals[i], nullptr, &before) == 0 &&
                  !(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_DFL;
    if (!g_caught[i]) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTempAndEnd;
    sigemptyset(&action.sa_mask);
    for (int sig : kEndSignals) sigaddset(&action.sa_mask, sig);
    ::sigaction(kEndSignals[i], &action, nullptr);
  }
}

void ReleaseEndSignals() {
  for (size_t i = 0; i < std::size(kEndSignals); ++i) {
    if (g_caught[i]) ::signal(kEndSignals[i], SIG_DFL);
    g_caught[i] = false;
  }
}

// Creates the temporary file afresh. Whatever stands at its name (left by an earlier
// process of the same number, or put there: a link, a FIFO) is removed first, never
// opened, so a save writes nowhere but into its own new file. -1 and errno on failure.
int CreateTemp(const fs::path& temp) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), kFlags, 0644);
  if (fd >= 0 || errno != EEXIST || ::unlink(temp.c_str()) != 0) return fd;
  return ::open(temp.c_str(), kFlags, 0644);
}

// The process that wrote a temporary file of ours, or 0 when name is not one.
long TempOwner(const std::string& name) {
  size_t mark = name.rfind(kTempMark);
  if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark == 0) return 0;
  std::string digits = name.substr(mark + kTempMark.size());
  if (digits.empty() || digits.size() > 9) return 0;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  return std::stol(digits);
}

// Removes the temporary files left in folder by saves whose process no longer runs
// (killed before their rename), those whose name begins with prefix.
void RemoveStaleTemporaries(const fs::path& folder, std::string_view prefix) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    long owner = TempOwner(name);
    if (owner <= 0 || owner == ::getpid() || !name.starts_with(prefix)) continue;
    if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno == EPERM) continue;
    std::error_code remove_ec;
    fs::remove(it->path(), remove_ec);
  }
}

// The file a save replaces: name as matched on disk, followed through symbolic links
// so that a link keeps pointing at the new contents.
fs::path SaveTarget(const std::string& name) {
  fs::path path = MatchName(name);
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(path, ec); ++hops) {
    fs::path link = fs::read_symlink(path, ec);
    if (ec) break;
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return path;
}

// The name of the entry in the current directory that matches name whatever its case,
// of any kind (a folder, a link that points nowhere); "" when none does. ec holds the
// failure of a directory that cannot be read.
std::string EntryName(const std::string& name, std::error_code& ec) {
  std::error_code missing;
  if (fs::exists(fs::symlink_status(name, missing))) return name;
  std::string wanted = terminal::Upper(name);
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    std::string found = it->path().filename().string();
    if (terminal::Upper(found) == wanted) return found;
  }
  return "";
}

// Raises the error of a directory that could not be read. A folder that may not be
// read is no write-protected disk: it cannot be put right by a key, so it is a file
// access error, which ends the program outside a save.
void FailListing(const std::error_code& ec) {
  if (ec.value() == EACCES) throw DeviceError(kErrPathAccess, ".");
  if (ec) Fail(ec.value(), ".");
}

// Refuses a target that exists and may not be written, or that is not a file: a
// save never defeats a file's protection.
void CheckTarget(const fs::path& target, const std::string& name) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode)) Fail(EISDIR, name);
  if (!S_ISREG(info.st_mode)) throw DeviceError(kErrPathAccess, name);
  if (::access(target.c_str(), W_OK) != 0) Fail(errno, name);
}

}  // namespace

std::string MatchName(const std::string& name) {
  std::error_code ec;
  std::string found = EntryName(name, ec);
  return found.empty() ? name : found;
}

bool NameInUse(const std::string& name) {
  bool in_use = false;
  RunDeviceStep([&] {
    CurrentDevices().CheckDisk(name);
    std::error_code ec;
    in_use = !EntryName(name, ec).empty();
    FailListing(ec);
  });
  return in_use;
}

std::string ReadFileBytes(const std::string& name) {
  std::string bytes;
  RunDeviceStep([&] {
    bytes.clear();
    CurrentDevices().CheckDisk(name);
    std::string path = MatchName(name);
    // Never blocks on a FIFO or a device put where a file was listed.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) Fail(errno, name);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      throw DeviceError(kErrPathAccess, name);
    }
    char buffer[4096];
    for (;;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        int err = errno;
        ::close(fd);
        Fail(err, name);
      }
      if (n == 0) break;
      bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
  });
  return bytes;
}

void WriteFileAtomically(const std::string& name, std::string_view bytes) {
  RunDeviceStep([&] {
    FileWriter file(name);
    file.Write(bytes);
    file.Commit();
  });
}

FileWriter::FileWriter(const std::string& name) : name_(name) {
  CurrentDevices().CheckDisk(name);
  target_ = SaveTarget(name);
  CheckTarget(target_, name);
  struct stat old {};
  bool replacing = ::stat(target_.c_str(), &old) == 0;
  temp_ = TempPathFor(target_);
  // A writer to the same name killed before its rename left its temporary file.
  const std::string own = temp_.filename().string();
  RemoveStaleTemporaries(target_.parent_path().empty() ? fs::path(".") : target_.parent_path(),
                         own.substr(0, own.rfind(kTempMark) + kTempMark.size()));
  CatchEndSignals(temp_);
  fd_ = CreateTemp(temp_);
  int err = errno;
  // A replaced file keeps its permission bits.
  if (fd_ >= 0 && replacing && ::fchmod(fd_, old.st_mode & 07777) != 0) {
    err = errno;
    ::close(fd_);
    ::unlink(temp_.c_str());
    fd_ = -1;
  }
  if (fd_ < 0) {
    ReleaseEndSignals();
    Fail(err, name);
  }
}

FileWriter::~FileWriter() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(temp_.c_str());
  }
  ReleaseEndSignals();
}

void FileWriter::Write(std::string_view bytes) { WriteAll(fd_, bytes, name_); }

void FileWriter::Commit() {
  if (::fsync(fd_) != 0) Fail(errno, name_);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || std::rename(temp_.c_str(), target_.c_str()) != 0) {
    int err = errno;
    ::unlink(temp_.c_str());
    Fail(err, name_);
  }
  ReleaseEndSignals();
  fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::vector<std::string> ListFiles(std::string_view ext) {
  std::vector<std::string> names;
  std::string wanted = "." + terminal::Upper(ext);
  RunDeviceStep([&] {
    names.clear();
    CurrentDevices().CheckDisk("*" + wanted);
    RemoveStaleTemporaries(".", "");
    std::error_code ec;
    for (fs::directory_iterator it(".", ec), end; it != end; it.increment(ec)) {
      if (ec) break;
      std::error_code type_ec;
      if (!it->is_regular_file(type_ec)) continue;
      fs::path path = it->path().filename();
      if (terminal::Upper(path.extension().string()) != wanted) continue;
      names.push_back(path.stem().string());
    }
    FailListing(ec);
  });
  return names;
}

void CheckWritable() {
  static int serial = 0;
  RunDeviceStep([&] {
    std::string name;
    int fd = -1;
    do {
      name = ".quillorama-check-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
      CurrentDevices().CheckDisk(name);
      fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0) Fail(errno, name);
    try {
      WriteAll(fd, "\"\"\r\n", name);
    } catch (...) {
      ::close(fd);
      ::unlink(name.c_str());
      throw;
    }
    if (::close(fd) != 0) {
      int err = errno;
      ::unlink(name.c_str());
      Fail(err, name);
    }
    if (::unlink(name.c_str()) != 0) Fail(errno, name);
  });
}

}  // namespace devices
