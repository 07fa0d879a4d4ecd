// Feeds arbitrary text to the squad companions' reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/menu/CompanionDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CompanionDataLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                               "companions.json");
    return 0;
}
