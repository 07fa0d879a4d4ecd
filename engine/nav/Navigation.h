#pragma once
// The navigation kit: holds the navmesh of the level that is loaded. Agents find it here and move
// over it; setting a new mesh moves every agent onto it on its next update.
#include <cstdint>
#include <memory>

#include "engine/core/Kit.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class Navigation : public Kit {
public:
    /// The navigation kit of the current engine.
    static Navigation& Current();

    /// Replace the mesh (null: none). Kept until another level sets its own.
    void SetNavMesh(std::unique_ptr<NavMesh> mesh);
    NavMesh* navMesh() const { return mesh_.get(); }
    /// Changes with every SetNavMesh, so agents notice a new mesh.
    std::uint32_t meshGeneration() const { return generation_; }

private:
    std::unique_ptr<NavMesh> mesh_;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
