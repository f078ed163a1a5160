// Whole-file reads, atomic writes, deletes and directory listings in the current
// directory, each run under the error handler.
#include "console/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "console/devices.h"
#include "console/errors.h"

namespace console {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int errno_value, const std::string& name) {
  throw DeviceError(ErrorNumber(errno_value), name);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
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

}  // namespace

std::string MatchName(const std::string& name) {
  std::error_code ec;
  if (fs::exists(name, ec)) return name;
  std::string wanted = Upper(name);
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    std::string found = it->path().filename().string();
    if (Upper(found) == wanted) return found;
  }
  return name;
}

std::string ReadFileBytes(const std::string& name) {
  std::string bytes;
  RunDeviceStep([&] {
    CurrentDevices().CheckDisk(name);
    std::string path = MatchName(name);
    std::error_code ec;
    if (fs::is_directory(path, ec)) Fail(EISDIR, name);
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(errno ? errno : ENOENT, name);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) Fail(EIO, name);
  });
  return bytes;
}

void WriteFileAtomically(const std::string& name, std::string_view bytes) {
  RunDeviceStep([&] {
    CurrentDevices().CheckDisk(name);
    fs::path path = MatchName(name);
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    fs::path temp = folder / ("." + path.filename().string() + ".tmp" + std::to_string(::getpid()));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail(errno, name);
    try {
      WriteAll(fd, bytes, name);
      if (::fsync(fd) != 0) Fail(errno, name);
    } catch (...) {
      ::close(fd);
      ::unlink(temp.c_str());
      throw;
    }
    if (::close(fd) != 0) {
      int err = errno;
      ::unlink(temp.c_str());
      Fail(err, name);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
      int err = errno;
      ::unlink(temp.c_str());
      Fail(err, name);
    }
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  });
}

std::vector<std::string> ListFiles(std::string_view ext) {
  std::vector<std::string> names;
  std::string wanted = "." + Upper(ext);
  RunDeviceStep([&] {
    names.clear();
    CurrentDevices().CheckDisk("*" + wanted);
    std::error_code ec;
    for (fs::directory_iterator it(".", ec), end; it != end; it.increment(ec)) {
      if (ec) break;
      std::error_code type_ec;
      if (!it->is_regular_file(type_ec)) continue;
      fs::path path = it->path().filename();
      if (Upper(path.extension().string()) != wanted) continue;
      names.push_back(path.stem().string());
    }
    if (ec) Fail(ec.value(), ".");
  });
  return names;
}

}  // namespace console
