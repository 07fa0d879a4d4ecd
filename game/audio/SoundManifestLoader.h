#pragma once
// Reads the sound set's manifest: {"coinsSFX": "ui/coin.wav", "deathSFX": ["voice/death_0.wav", …], …},
// each sound manager field naming one file or a list of files of the sounds folder. A name is a
// relative path of plain parts ending in .wav or .ogg, never one that climbs out of the folder. A bad
// file gives one line naming the file and the field, e.g. "soundset.json: deathSFX[2]: expected …".
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct SoundManifestEntry {
    std::vector<std::string> files;  ///< in the order of the file
    bool list = false;               ///< given as a list (else one name)
};

struct SoundManifestLoadResult {
    std::map<std::string, SoundManifestEntry, std::less<>> fields;
    std::string error;  ///< set when loading failed

    explicit operator bool() const { return error.empty(); }
};

class SoundManifestLoader {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr std::size_t kMaxFields = 64;
    static constexpr std::size_t kMaxFilesPerField = 64;
    static constexpr std::size_t kMaxPathLength = 128;
    static constexpr int kMaxDepth = 3;

    /// Read and check the file; errors name it by its file name.
    static SoundManifestLoadResult Load(const std::string& path);
    /// Check `text`; errors begin with `sourceName`.
    static SoundManifestLoadResult Parse(std::string_view text, std::string_view sourceName);
    /// A relative path of plain parts ("weapons/fire_scar.wav") with a sound file's ending.
    static bool IsSoundPath(std::string_view path);
};
