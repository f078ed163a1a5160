// The saved game and the best times on disk, in the state folder: read whole and
// parsed, written through the atomic file writer, failures caught and turned into a
// result so that play always goes on.
#include "play/game_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "devices/disk.h"
#include "devices/errors.h"
#include "play/state.h"

namespace play {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "saved-game";
constexpr const char* kBestTimesName = "best-times";

std::string PathOf(const char* name) { return state().state_folder + "/" + name; }

// A regular file's whole contents; nothing for anything else (never waits on a FIFO).
std::optional<std::string> ReadWhole(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in) return std::nullopt;
  return bytes.str();
}

// Makes the folder and puts bytes in place whole; false when either fails.
bool WriteWhole(const char* name, const std::string& bytes) {
  if (state().state_folder.empty()) return true;
  std::error_code ec;
  fs::create_directories(state().state_folder, ec);
  if (ec) return false;
  try {
    devices::FileWriter writer(PathOf(name));
    writer.Write(bytes);
    writer.Commit();
  } catch (const devices::DeviceError&) {
    return false;
  }
  return true;
}

}  // namespace

std::string StateFolderOf(const char* xdg_state_home, const char* home) {
  if (xdg_state_home && xdg_state_home[0] == '/')
    return std::string(xdg_state_home) + "/quillorama";
  if (home && home[0] == '/') return std::string(home) + "/.local/state/quillorama";
  return "";
}

FoundSave ReadSave() {
  FoundSave found;
  if (state().state_folder.empty()) return found;
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(PathOf(kSaveName), ec))) return found;
  std::optional<std::string> bytes = ReadWhole(PathOf(kSaveName));
  std::optional<SavedGame> game = bytes ? ParseSavedGame(*bytes) : std::nullopt;
  found.status = game ? SaveStatus::kGood : SaveStatus::kDamaged;
  if (game) found.game = *game;
  return found;
}

bool WriteSave(const SavedGame& game) { return WriteWhole(kSaveName, FormatSavedGame(game)); }

void RemoveSave() {
  if (state().state_folder.empty()) return;
  std::error_code ec;
  fs::remove(PathOf(kSaveName), ec);
}

BestTimes ReadBestTimes() {
  if (state().state_folder.empty()) return {};
  std::optional<std::string> bytes = ReadWhole(PathOf(kBestTimesName));
  return bytes ? ParseBestTimes(*bytes) : BestTimes{};
}

bool WriteBestTimes(const BestTimes& table) {
  return WriteWhole(kBestTimesName, FormatBestTimes(table));
}

}  // namespace play
