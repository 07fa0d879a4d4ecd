/*
 * Finds the assets folder and loads levels from it; a level that fails to load ends the program,
 * so callers never handle an error.
 */
#include "content/ShippedLevels.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/level/LevelLoader.h"

namespace content {

std::string AssetsDirectory() {
    // HasCurrent comes first so that code running without an engine falls through to the other
    // places.
    if (engine::Engine::HasCurrent() && !engine::Application::assetsPath().empty())
        return engine::Application::assetsPath();
    if (const char* env = std::getenv("VASK_ASSETS")) return env;
    // Relative to the working directory.
    if (std::filesystem::is_directory("assets/levels")) return "assets";
    return VASK_SOURCE_ASSETS;
}

void StopForBadData(const std::string& line) {
    std::fprintf(stderr, "vaskstrike: %s\n", line.c_str());
    std::exit(1);
}

engine::LevelData LoadShippedLevel(const std::string& fileName) {
    const auto path = std::filesystem::path(AssetsDirectory()) / "levels" / fileName;
    auto result = engine::LevelLoader::Load(path.string());
    // Does not return, so the level below is present.
    if (!result) StopForBadData(result.error);
    return std::move(*result.level);
}

std::string NavCacheDirectory() {
    // Only builds the path; it creates no folder.
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "navcache").string();
}

}  // namespace content
