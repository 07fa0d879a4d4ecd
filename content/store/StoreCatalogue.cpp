#include "content/store/StoreCatalogue.h"

#include "content/ShippedLevels.h"
#include "content/SoundSet.h"
#include "content/weapons/WeaponModels.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/store/WeaponCatalogue.h"

namespace content {

namespace {

/// The first-person models come with the hands that hold them: the skin and the sleeve. On the
/// store's turntable the gun stands alone.
void HideHands(engine::GameObject& root) {
    const glm::vec3 skin{0.86f, 0.66f, 0.52f}, sleeve{0.42f, 0.4f, 0.33f};
    const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 0.01f; };
    for (engine::MeshRenderer* part : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const glm::vec3 colour(part->material.color);
        if (near(colour, skin) || near(colour, sleeve)) part->gameObject().SetActive(false);
    }
}

}  // namespace

const std::vector<WeaponData>& ShippedCatalogue() {
    static const std::vector<WeaponData> catalogue = [] {
        const std::vector<WeaponData> weapons = LoadShippedWeapons();
        if (std::string error = WeaponCatalogue::Check(weapons, "weapons.json"); !error.empty())
            StopForBadData(error);
        return WeaponCatalogue::Items(weapons);
    }();
    return catalogue;
}

GunShape BuildStoreWeaponModel(engine::GameObject& root, const WeaponData& weapon) {
    const GunShape shape = BuildGunShape(root, weapon.model);
    HideHands(root);
    return shape;
}

std::shared_ptr<const engine::AudioClip> StoreWeaponShot(const WeaponData& weapon) {
    return LoadSound(WeaponShotSound(weapon.model));
}

}  // namespace content
