#pragma once
// Procedural low-poly meshes, sized like the usual editor primitives: a unit box, a sphere of
// diameter 1, a capsule and a cylinder 2 high and 1 wide (both along Y), a 10 × 10 ground plane
// facing up and a unit quad in XY facing -Z (towards a camera that looks along +Z).
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

class Primitives {
public:
    /// The shared mesh of a primitive, built on first use.
    static std::shared_ptr<const Mesh> Get(PrimitiveType type);
    /// A new mesh of the primitive (the shared one is built from this).
    static Mesh Build(PrimitiveType type);
};

}  // namespace engine
