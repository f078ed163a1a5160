// The text picture of a mask: its lines read row by row, every mistake named by its
// line, and the file it comes from read whole.
#include "model/mask_picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "terminal/text.h"

namespace model {
namespace {

// Larger than any picture of 21 x 21 with a carriage return on every line.
constexpr long kMostBytes = 4096;

// The picture's lines, each without its line feed and trailing carriage return, and
// without the empty lines that end the picture.
std::vector<std::string_view> PictureLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string LineError(std::size_t index, const std::string& what) {
  return "line " + std::to_string(index + 1) + ": " + what;
}

// Why the file cannot be read: the system's reason.
std::string CannotRead(const std::string& path, const std::string& why) {
  return "cannot read " + terminal::Printable(path) + ": " + why;
}

}  // namespace

std::string ParseMaskPicture(std::string_view text, CellMask& mask) {
  const std::vector<std::string_view> lines = PictureLines(text);
  if (lines.empty()) return LineError(0, "the picture is empty");
  if (lines.size() > static_cast<std::size_t>(kLargestSide)) {
    return LineError(kLargestSide, "more than " + std::to_string(kLargestSide) + " rows");
  }
  std::size_t width = 0;
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const std::size_t bad = lines[r].find_first_not_of("#.");
    if (bad != std::string_view::npos) {
      return LineError(r, "'" + terminal::Printable(lines[r].substr(bad, 1)) + "' in column " +
                              std::to_string(bad + 1) + " is neither # (a cell) nor . (none)");
    }
    if (lines[r].size() > static_cast<std::size_t>(kLargestSide)) {
      return LineError(r, std::to_string(lines[r].size()) + " columns, more than " +
                              std::to_string(kLargestSide));
    }
    width = std::max(width, lines[r].size());
  }
  CellMask picture(static_cast<int>(width), static_cast<int>(lines.size()));
  for (std::size_t r = 0; r < lines.size(); ++r) {
    for (std::size_t c = 0; c < lines[r].size(); ++c) {
      picture.Set(static_cast<int>(r), static_cast<int>(c), lines[r][c] == '#');
    }
  }
  if (picture.CellCount() == 0) {
    return "lines 1 to " + std::to_string(lines.size()) + ": no cell (#) in the picture";
  }
  mask = picture;
  return "";
}

std::string OpenPicture(const std::string& path, int& fd, long& size) {
  // Opened without waiting, so a FIFO is found out by its type, not waited on.
  fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return CannotRead(path, std::strerror(errno));
  struct stat info {};
  std::string why;
  if (fstat(fd, &info) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    why = "not a file";
  }
  if (why.empty()) {
    size = static_cast<long>(info.st_size);
    return "";
  }
  close(fd);
  fd = -1;
  return CannotRead(path, why);
}

std::string ReadMaskPicture(const std::string& path, CellMask& mask) {
  int fd = -1;
  long size = 0;
  std::string why = OpenPicture(path, fd, size);
  if (!why.empty()) return why;
  std::string text;
  if (size > kMostBytes) {
    why = "too large for a picture of " + std::to_string(kLargestSide) + " x " +
          std::to_string(kLargestSide);
  } else {
    text.resize(static_cast<std::size_t>(kMostBytes) + 1);
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = read(fd, text.data() + got, text.size() - got);
      if (n < 0) why = std::strerror(errno);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
  }
  close(fd);
  if (!why.empty()) return CannotRead(path, why);
  return ParseMaskPicture(text, mask);
}

}  // namespace model
