#pragma once
// Private to the navigation kit: bakes triangles into Detour tile data with Recast (voxelise,
// keep the walkable spans, split into regions, trace polygons, add height detail).
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshBuilder {
public:
    /// Most voxel columns baked into one mesh (about 600 m square at 0.15 m cells).
    static constexpr long long kMaxColumns = 4096LL * 4096LL;

    /// Detour tile data of the walkable surface, or nothing with `error` set.
    static std::optional<std::vector<std::uint8_t>> Bake(std::span<const glm::vec3> vertices,
                                                         std::span<const std::uint32_t> indices,
                                                         const NavMeshSettings& settings, std::string& error);
};

}  // namespace engine
