#include "app/DataDir.h"

#include <filesystem>
#include <system_error>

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
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        engine::Log::ErrorF("Data directory '", dir, "' cannot be used: ", ec.message());
        return {};
    }
    return dir;
}

std::string StorePath(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "prefs.sqlite").string();
}

}  // namespace app
