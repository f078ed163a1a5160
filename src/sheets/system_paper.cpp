// The system's paper: PAPERSIZE, else the papersize file, which is checked here
// before libpaper reads it (libpaper follows it blindly: a device there crashes it,
// a FIFO hangs it, an empty file gives letter). A4 unless the name is letter.
#include <fcntl.h>
#include <paper.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "sheets/puzzle_sheet.h"

namespace sheets {
namespace {

// A papersize file holds one name and perhaps comments: anything larger is no such file.
constexpr off_t kLargestFile = 4096;
constexpr const char* kSystemFile = "/etc/papersize";

// The first word of the papersize file at path outside comments; "" when the file
// is no regular file of at most kLargestFile bytes, cannot be read or names nothing.
// Opened without waiting, so a FIFO there cannot hold the run.
std::string FilePaperName(const char* path) {
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return "";
  struct stat info {};
  std::string text;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestFile) {
    text.resize(static_cast<size_t>(info.st_size));
    ssize_t n = ::read(fd, text.data(), text.size());
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  }
  ::close(fd);
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    return line.substr(first, line.find_first_of(" \t\r#", first) - first);
  }
  return "";
}

}  // namespace

Paper SystemPaper() {
  paperinit();
  const char* size = std::getenv("PAPERSIZE");
  bool checked = size && *size;
  if (!checked) {
    // libpaper reads the file only when PAPERSIZE names nothing.
    const char* conf = std::getenv("PAPERCONF");
    std::string name = FilePaperName(conf && *conf ? conf : kSystemFile);
    checked = !name.empty() && paperinfo(name.c_str()) != nullptr;
  }
  bool letter = false;
  if (checked) {
    char* name = systempapername();
    letter = name && strcasecmp(name, "letter") == 0;
    std::free(name);
  }
  paperdone();
  return letter ? Paper::kLetter : Paper::kA4;
}

}  // namespace sheets
