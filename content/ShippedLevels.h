#pragma once
// The level layouts shipped in assets/levels.
#include <string>

#include "engine/level/LevelData.h"

namespace content {

/// Where assets live: the engine's assets folder when the game chose one, else $VASK_ASSETS, else
/// ./assets, else the assets folder of the source tree.
std::string AssetsDirectory();
/// The game cannot run without its shipped data: print the one line that says what is wrong with a
/// file and stop with exit code 1.
[[noreturn]] void StopForBadData(const std::string& line);
/// Load a shipped level; a malformed file stops the game with one line naming the file and the
/// field (the game cannot run without its levels).
engine::LevelData LoadShippedLevel(const std::string& fileName);
/// The navigation cache folder in the data directory.
std::string NavCacheDirectory();

}  // namespace content
