#pragma once
#include <string>

namespace app {

/// The directory that holds saves: the one given, or SDL's per-user preference path. Created if
/// missing; empty (with a logged error) when it cannot be made.
std::string ResolveDataDir(const std::string& requested);
/// The folder of the game's data files: $VASK_ASSETS when set (even if wrong, so a mistake is
/// reported), else the installed copy beside the binary (../share/vaskstrike), else ./assets, else
/// the source tree the binary was built from. Empty when none of these exists.
std::string ResolveAssetsDir();
/// The store file inside the data directory.
std::string StorePath(const std::string& dataDir);

}  // namespace app
