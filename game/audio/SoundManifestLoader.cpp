/*
 * Turns the JSON text of a sound manifest into a map from field name to checked file names. Load
 * hands Parse to the shared data file reader, Parse walks the root's members, and ReadEntry and
 * ReadPath check each value before it is stored. A bad value is reported through Fail on its own
 * field.
 */
#include "game/audio/SoundManifestLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/DataFile.h"
#include "engine/level/JsonField.h"

namespace {

// Refusing a leading dot rules out "." and "..", and the character set has no backslash or colon,
// so a part can neither climb nor name a drive.
bool IsPlainPart(std::string_view part) {
    return !part.empty() && part.front() != '.' && std::all_of(part.begin(), part.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

std::string ReadPath(const engine::JsonField& field) {
    std::string path = field.String(SoundManifestLoader::kMaxPathLength);
    if (!SoundManifestLoader::IsSoundPath(path))
        field.Fail("expected a .wav or .ogg file of the sounds folder");
    return path;
}

SoundManifestEntry ReadEntry(const engine::JsonField& field) {
    SoundManifestEntry entry;
    if (field.IsString()) {
        entry.files.push_back(ReadPath(field));
        return entry;
    }
    entry.list = true;
    for (const engine::JsonField& item : field.Items(SoundManifestLoader::kMaxFilesPerField))
        entry.files.push_back(ReadPath(item));
    if (entry.files.empty()) field.Fail("expected a file name or a non-empty list of them");
    return entry;
}

}  // namespace

bool SoundManifestLoader::IsSoundPath(std::string_view path) {
    if (!(path.ends_with(".wav") || path.ends_with(".ogg"))) return false;
    std::size_t from = 0;
    // For "ui/coin.wav" the parts are "ui" and "coin.wav"; the missing last slash is clamped to
    // the size, 11, so `from` becomes 12 and the loop ends. A leading or doubled slash gives an
    // empty part, which is refused.
    while (from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        if (!IsPlainPart(path.substr(from, slash - from))) return false;
        from = slash + 1;
    }
    return true;
}

SoundManifestLoadResult SoundManifestLoader::Parse(std::string_view text, std::string_view sourceName) {
    SoundManifestLoadResult result;
    result.error =
        engine::ReadJsonDocument(text, sourceName, kMaxBytes, kMaxDepth, [&](const engine::JsonField& root) {
            for (const auto& [name, field] : root.Members(kMaxFields)) result.fields[name] = ReadEntry(field);
        });
    // Entries read before the failing one are already in the map; clearing them keeps a bad file
    // from being used in part.
    if (!result) result.fields.clear();
    return result;
}

SoundManifestLoadResult SoundManifestLoader::Load(const std::string& path) {
    return engine::LoadDataFile<SoundManifestLoadResult>(path, kMaxBytes, Parse);
}
