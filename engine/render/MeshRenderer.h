#pragma once
// Draws a mesh with a material at its object's transform, for every camera whose culling mask
// includes the object's layer.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    Material material;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material);
    MeshRenderer(PrimitiveType primitive, Material material);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
