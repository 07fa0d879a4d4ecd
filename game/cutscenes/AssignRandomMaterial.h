#pragma once
// Dresses a figure in one of several looks each time it appears (clothes, paint of a car).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
}

class AssignRandomMaterial : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::vector<engine::Material> materials;

    void OnEnable() override;
};
