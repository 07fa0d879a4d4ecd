// Feeds arbitrary text to the weapon table reader: the table ships with the game, but a modded or
// damaged install hands it anything.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/weapons/WeaponDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WeaponDataLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "weapons.json");
    return 0;
}
