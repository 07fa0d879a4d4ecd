/*
 * Finds the two folders a run works with and names the store file inside the first. Both resolvers
 * report failure as an empty string, which the caller must test before building a path on it.
 */
#include "app/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <SDL.h>

#include "engine/core/Log.h"

namespace app {

std::string ResolveDataDir(const std::string& requested) {
    std::string dir = requested;
    if (dir.empty()) {
        char* pref = SDL_GetPrefPath("Vask", "VaskStrike");
        if (!pref) {
            engine::Log::ErrorF("No user data directory: ", SDL_GetError());
            return {};
        }
        dir = pref;
        // SDL allocated this string, so SDL frees it, once dir holds a copy.
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // ec and by what is now there.
    if (ec || !std::filesystem::is_directory(dir)) {
        engine::Log::ErrorF("Data directory '", dir, "' cannot be used: ", ec.message());
        return {};
    }
    return dir;
}

std::string ResolveAssetsDir() {
    namespace fs = std::filesystem;
    if (const char* chosen = std::getenv("VASK_ASSETS")) return fs::is_directory(chosen) ? chosen : "";
    std::vector<fs::path> candidates;
    if (char* base = SDL_GetBasePath()) {
        candidates.push_back(fs::path(base) / ".." / "share" / "vaskstrike");
        SDL_free(base);
    }
    candidates.insert(candidates.end(), {fs::path("assets"), fs::path(VASK_SOURCE_ASSETS)});
    std::error_code ec;
    // A candidate counts only when it contains "levels", so an unrelated "assets" folder in the
    // working directory is passed over.
    for (const fs::path& dir : candidates)
        if (fs::is_directory(dir / "levels", ec)) return fs::weakly_canonical(dir, ec).string();
    return {};
}

std::string StorePath(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "prefs.sqlite").string();
}

}  // namespace app
