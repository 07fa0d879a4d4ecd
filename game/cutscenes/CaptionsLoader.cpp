/*
 * Turns the JSON text of the voice captions into a map from clip name to words. Load passes Parse
 * to the shared data file reader; Parse checks each member's key as a clip file name and its value
 * as printable text, and a failed read leaves the map empty.
 */
#include "game/cutscenes/CaptionsLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/DataFile.h"
#include "engine/level/JsonField.h"

namespace {

/// A clip's file name in the voice folder: "kill_0.wav", never a path.
bool IsClipFileName(const std::string& name) {
    return !name.empty() && name.size() <= CaptionsLoader::kMaxFileNameLength && name.front() != '.' &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

// Refuses ASCII control bytes, line breaks and tabs among them; bytes from 0x80 up pass, so
// accented UTF-8 letters are allowed.
bool IsPrintable(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// Cuts at the last dot only: "kill_0.wav" gives "kill_0" and "a.b.wav" gives "a.b". A name without
// a dot stays whole.
std::string ClipName(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

}  // namespace

CaptionsLoadResult CaptionsLoader::Parse(std::string_view text, std::string_view sourceName) {
    CaptionsLoadResult result;
    result.error =
        engine::ReadJsonDocument(text, sourceName, kMaxBytes, kMaxDepth, [&](const engine::JsonField& root) {
            for (const auto& [fileName, words] : root.Members(kMaxCaptions)) {
                if (!IsClipFileName(fileName)) words.Fail("expected the file name of a voice clip");
                std::string caption = words.String(kMaxCaptionLength);
                if (!IsPrintable(caption)) words.Fail("expected text without control characters");
                // Files that differ only in their ending share one key, and the one read later
                // wins.
                result.captions[ClipName(fileName)] = std::move(caption);
            }
        });
    if (!result) result.captions.clear();
    return result;
}

CaptionsLoadResult CaptionsLoader::Load(const std::string& path) {
    return engine::LoadDataFile<CaptionsLoadResult>(path, kMaxBytes, Parse);
}
