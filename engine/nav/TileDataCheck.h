#pragma once
// Detour trusts the tile data it is given: every count and index in it is used to address memory.
// Tile data read back from a cache file is checked here first, so a damaged or foreign file is
// refused instead of crashing a query later.
#include <cstdint>
#include <span>

namespace engine {

/// True when `data` is one well-formed Detour tile of the kind our bake writes: a known header, a
/// size that matches its counts, and every index inside its arrays.
bool IsSoundTileData(std::span<const std::uint8_t> data);

}  // namespace engine
