// The game's files in the state folder: the saved game, removed when its puzzle is
// solved, and the best times. Every write is atomic; a file that cannot be read is
// passed over, and a failed write is reported, never raised.
#pragma once

#include <optional>
#include <string>

#include "play/best_times.h"
#include "play/saved_game.h"

namespace play {

// The state folder from $XDG_STATE_HOME (used when absolute) or $HOME: its own
// "quillorama" folder; "" when neither gives one.
std::string StateFolderOf(const char* xdg_state_home, const char* home);

// What the state folder holds of a saved game.
enum class SaveStatus { kNone, kGood, kDamaged };
struct FoundSave {
  SaveStatus status = SaveStatus::kNone;
  SavedGame game;  // for kGood
};
FoundSave ReadSave();

// Writes the save whole (a temporary file renamed over the old one), making the
// folder first; false when it cannot. Nothing happens, and true, without a folder.
bool WriteSave(const SavedGame& game);
// Removes the save, if there is one.
void RemoveSave();

// The best-times table (empty when there is none or it cannot be read), and its
// write, as WriteSave.
BestTimes ReadBestTimes();
bool WriteBestTimes(const BestTimes& table);

}  // namespace play
