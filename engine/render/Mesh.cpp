#include "engine/render/Mesh.h"

#include <atomic>
#include <glm/geometric.hpp>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), serial_(nextSerial++) {
    // Meshes are built by appending and then kept for the scene's life: drop the growth slack.
    vertices_.shrink_to_fit();
    indices_.shrink_to_fit();
    if (vertices_.empty()) return;
    glm::vec3 lo = vertices_.front().position, hi = lo;
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    boundsCenter_ = (lo + hi) * 0.5f;
    for (const auto& v : vertices_)
        boundsRadius_ = glm::max(boundsRadius_, glm::distance(v.position, boundsCenter_));
}

}  // namespace engine
