/*
 * Stores a checked triangle mesh and turns it into a Bullet shape on demand. SetMesh keeps
 * object-space copies, and BuildShape scales them into buffers held by ColliderState, so the same
 * mesh can be rebuilt for another scale.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/bullet/ColliderState.h"

namespace engine {

void MeshCollider::SetMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices) {
    // Valid indices run from 0 to vertices.size() - 1. A mesh that fails either check is logged
    // and the previous one stays.
    const bool inRange =
        std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertices.size(); });
    if (indices.size() % 3 != 0 || !inRange) {
        Log::ErrorF("MeshCollider on '", gameObject().name,
                    "': indices must name vertices, three per triangle");
        return;
    }
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.assign(indices.begin(), indices.end());
    ShapeChanged();
}

void MeshCollider::BuildShape(ColliderState& state, const glm::vec3& scale) const {
    // Link uses state.shape right after this call, so even an empty mesh must produce a shape.
    if (indices_.empty()) {
        state.shape = std::make_unique<btEmptyShape>();
        return;
    }
    state.meshVertices.clear();
    for (const glm::vec3& v : vertices_) {
        const glm::vec3 scaled = v * scale;
        state.meshVertices.insert(state.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    state.meshIndices.assign(indices_.begin(), indices_.end());
    // Bullet keeps pointers into these buffers instead of copying them, so they must stay
    // unchanged while the shape lives.
    state.mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(state.meshIndices.size() / 3), state.meshIndices.data(), 3 * sizeof(int),
        static_cast<int>(vertices_.size()), state.meshVertices.data(), 3 * sizeof(btScalar));
    state.shape = std::make_unique<btBvhTriangleMeshShape>(state.mesh.get(), true);
}

}  // namespace engine
