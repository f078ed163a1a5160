// Files in the current directory. Every operation hands its failure to the error
// handler itself (retry repeats it, go on skips it), so callers never test.
// Names are matched whatever their case; names the program writes are upper case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace devices {

// The whole contents of a file; "" when the handler chose to go on. Anything but a
// regular file (a directory, a FIFO, a device) is refused with error 75, never
// waited on.
std::string ReadFileBytes(const std::string& name);

// Writes a whole file atomically: a temporary file beside the target (its name cut
// short when the target's is too long to take the additions), flushed and synced,
// then renamed over the old one, so a crash or a full disk never leaves a
// truncated file where a good one was. A symbolic link is followed (the file it
// points at is replaced, the link stays); a replaced file keeps its permission
// bits; a target that may not be written raises 70, one that is not a file 75.
void WriteFileAtomically(const std::string& name, std::string_view bytes);

// A file written piece by piece and put in place whole, for output too large to
// hold at once: the pieces go into the hidden temporary file a save writes beside its
// target, and Commit syncs it and renames it over the target as WriteFileAtomically
// does. Until then the target is untouched. The temporary files a writer to the same
// name left when it was killed are removed first. A writer dropped before Commit removes
// the temporary file, and so does a signal that would end the program meanwhile
// (SIGINT, SIGTERM, SIGHUP or SIGPIPE left at their default), which then ends it
// as it would have. Its operations raise DeviceError themselves: the caller runs them
// under the error handler. One writer at a time.
class FileWriter {
 public:
  explicit FileWriter(const std::string& name);
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();

  void Write(std::string_view bytes);
  void Commit();

 private:
  std::string name_;              // the name as the caller gave it, for errors
  std::filesystem::path target_;  // the file replaced
  std::filesystem::path temp_;    // the temporary file written
  int fd_ = -1;                   // the temporary file, open until Commit
};

// The base names, as on disk, of the regular files in the current directory whose
// extension is ext (ignoring case), in the order the directory yields them. Removes
// the temporary files of saves whose process no longer runs.
std::vector<std::string> ListFiles(std::string_view ext);

// The name on disk of the file that matches name whatever its case; name itself
// when none does.
std::string MatchName(const std::string& name);

// Whether any entry of the current directory holds name, whatever its case: a file,
// a folder, a link (one that points nowhere too), anything a save would meet.
bool NameInUse(const std::string& name);

// Proves the current directory writable: a hidden scratch file of a name no other
// file has (created exclusively, so no existing file is ever opened) gets an empty
// quoted record, is closed and deleted.
void CheckWritable();

}  // namespace devices
