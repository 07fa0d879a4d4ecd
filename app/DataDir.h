#pragma once
#include <string>

namespace app {

/// The directory that holds saves: the one given, or SDL's per-user preference path. Created if
/// missing; empty (with a logged error) when it cannot be made.
std::string ResolveDataDir(const std::string& requested);
/// The store file inside the data directory.
std::string StorePath(const std::string& dataDir);

}  // namespace app
