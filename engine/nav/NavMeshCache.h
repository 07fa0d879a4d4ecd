#pragma once
// Baked navmeshes kept as files, so a level's mesh is built once and then loaded. A file is named
// after a hash of the input triangles and the bake settings: changed geometry or settings simply
// miss and bake afresh.
#include <cstdint>
#include <filesystem>
#include <glm/vec3.hpp>
#include <memory>
#include <span>

#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshCache {
public:
    explicit NavMeshCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

    struct Result {
        std::unique_ptr<NavMesh> mesh;  ///< null when the geometry cannot be baked
        bool fromCache = false;
    };

    /// The cached mesh for this input, or a fresh bake that is then written to the cache.
    Result LoadOrBuild(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                       const NavMeshSettings& settings) const;
    /// The cache file of this input.
    std::filesystem::path PathFor(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                                  const NavMeshSettings& settings) const;

private:
    std::filesystem::path directory_;
};

}  // namespace engine
