// Feeds arbitrary text to the sound set's manifest reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/audio/SoundManifestLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SoundManifestLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "soundset.json");
    return 0;
}
