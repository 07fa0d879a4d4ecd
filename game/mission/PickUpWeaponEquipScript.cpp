/*
 * Swaps the finish of a gun's meshes and hides its scope if the flag was set before the gun is
 * enabled. Disabling restores the original finish and the scope, and clears any request still
 * pending.
 */
#include "game/mission/PickUpWeaponEquipScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void PickUpWeaponEquipScript::OnEnable() {
    RefreshGunTexture();
}

void PickUpWeaponEquipScript::RefreshGunTexture() {
    if (!isEnemyEquiped) return;
    Dress(equipMat, false);
    isEnemyEquiped = false;
}

void PickUpWeaponEquipScript::OnDisable() {
    Dress(orgMat, true);
    isEnemyEquiped = false;
}

void PickUpWeaponEquipScript::Dress(const engine::Material& material, bool showScope) {
    if (scope) scope->SetActive(showScope);
    for (const auto& mesh : meshes)
        if (engine::MeshRenderer* renderer = mesh.get()) renderer->material = material;
}
