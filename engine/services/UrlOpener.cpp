#include "engine/services/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

/// Well-formed UTF-8 with no space, control character or bidi mark, which could make the link
/// shown differ from the link opened.
bool IsPlainText(std::string_view url) {
    for (std::size_t at = 0; at < url.size();) {
        const std::optional<char32_t> codePoint = NextCodePoint(url, at);
        if (!codePoint || *codePoint == ' ' || IsControlOrBidi(*codePoint)) return false;
    }
    return true;
}

}  // namespace

bool IsWebLink(std::string_view url) {
    constexpr std::size_t kLongestLink = 2048;  // what browsers and stores reliably take
    return url.size() <= kLongestLink && IsPlainText(url) &&
           (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"));
}

bool OpenURL(std::string_view url) {
    const std::string link(url);
    if (!IsWebLink(url)) {
        Log::Error("Not a web link, not opened: " + link.substr(0, 80));
        return false;
    }
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Error("Could not open " + link + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
