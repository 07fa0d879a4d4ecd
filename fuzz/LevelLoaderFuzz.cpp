// Feeds arbitrary bytes to the level loader; a level that passes is also turned into geometry, so
// every value the loader lets through is used the way the game uses it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/level/LevelGeometry.h"
#include "engine/level/LevelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::LevelLoadResult result = engine::LevelLoader::Parse(text, "fuzz.json");
    if (result) engine::LevelGeometry::StaticMesh(*result.level);
    return 0;
}
