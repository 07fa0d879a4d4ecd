#pragma once
// The look of a gun taken from a fallen enemy: its meshes in the enemy's worn finish and no scope,
// until it is put away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class PickUpWeaponEquipScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    bool isEnemyEquiped = false;  ///< set before the gun is shown: show the picked-up look
    engine::Material orgMat, equipMat;
    engine::Ref<engine::GameObject> scope;

    /// Apply the picked-up look once, if it was asked for.
    void RefreshGunTexture();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Dress(const engine::Material& material, bool showScope);
};
