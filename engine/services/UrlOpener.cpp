#include "engine/services/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

}  // namespace

bool IsWebLink(std::string_view url) {
    const bool controlFree = std::none_of(url.begin(), url.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ';
    });
    return controlFree && (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"));
}

bool OpenURL(std::string_view url) {
    const std::string link(url);
    if (!IsWebLink(url)) {
        Log::Error("Not a web link, not opened: " + link);
        return false;
    }
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Error("Could not open " + link + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
